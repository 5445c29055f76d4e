/*
 * Loads definitions from TOML held in strings and checks the merged result, or the message of the
 * error raised. DefinitionOf receives the report's own text and, by path, the files that it
 * includes. The first test follows values through nested includes, the second pairs faulty texts
 * with their messages, and the last one prints, because a missing column shows only once a step
 * has run.
 */
#include "standalone/engine/definition.h"

#include <gtest/gtest.h>

#include "standalone/database/connection.h"
#include "tests/support/scripted_report.h"

namespace {

using tests::DefinitionOf;

// Answers "none" when the definition loads, so that a missing fault fails the comparison with a
// readable text. Only DefinitionError is caught: another exception escapes and fails the test.
std::string FaultOf(const std::string& toml, const std::map<std::string, std::string>& others = {}) {
  try {
    DefinitionOf(toml, others);
  } catch (const standalone::DefinitionError& error) {
    return error.what();
  }
  return "none";
}

TEST(Definition, IncludesNestAndAreOverriddenKeyByKey) {
  // common.toml is reached twice, through base and through other. The second time must not undo
  // base's override: pA stays 2.5 and does not return to 1. The step takes its sql from common and
  // its index from here, and `phrase`, written in common, picks up this file's `word`.
  const auto definition = DefinitionOf(R"(
    include = ["base", "other"]
    omit = ["pGone"]
    parameters.pOwn = { label = "Própria", type = "boolean" }
    parameters.pZ.default = 2024-03-31
    texts.word = "mine"
    steps = [{ index = "A" }])",
                                       {{"family/design/base.toml", R"(
    include = ["common"]
    paper = "landscape"
    parameters.pA.default = 2.5)"},
                                        {"common/definitions/other.toml", "include = ['common']"},
                                        {"common/definitions/common.toml", R"(
    parameters.pZ = { label = "Z", type = "date", default_sql = "select 1" }
    parameters.pGone = { label = "G", type = "text" }
    parameters.pA = { label = "A", type = "number", default = 1 }
    texts = { word = "theirs", phrase = "'{.use word}'" }
    steps = [{ sql = "select {.use phrase} A" }]
    sections.8 = "{.use word}")"}});
  // Both defaults are joined so that a leftover shows: had pZ kept its default_sql beside the new
  // default, "select 1" would follow the date. The order is that of first declaration, with pGone
  // omitted and pOwn last.
  std::string parameters;
  for (const auto& p : definition->parameters) parameters += p.name + "=" + p.default_value + p.default_sql + " ";
  EXPECT_EQ(parameters, "pZ=31/03/2024 pA=2,5 pOwn=0 ");
  EXPECT_TRUE(definition->paper.landscape);
  EXPECT_EQ(definition->steps.at(0).sql + "/" + definition->steps.at(0).index, "select 'mine' A/A");
  EXPECT_EQ(definition->sections.at(8).content.text, "mine");
}

TEST(Definition, AFaultNamesItsFileAndItsPlace) {
  // Each pair is a definition and a part of the message that it must give. The parts name the
  // place as well as the fault, so a right message at the wrong key fails too.
  const std::pair<std::string, std::string> cases[] = {
      {"paper = ", "line 2"},
      {"titel = 'x'", "line 2, titel: unknown key"},
      {"lines = '3'", "lines: expected an integer"},
      {"calculation = 'payroll'", "calculation: the host has none called \"payroll\""},
      {"include = ['absent']", "there is no absent.toml"},
      {"fields = ['R3..C5']", "bad range"},
      {"parameters.pA = { label = 'A', type = 'money' }", "unknown type"},
      {"parameters.pA.default = 1", "pA: a parameter needs a label and a type"},
      {"parameters.pA = { label = 'A', type = 'choice' }", "has choices"},
      {"parameters.pA = { label = 'A', type = 'date', default = 'ontem' }", "ontem"},
      {"parameters.pA = { label = 'A', type = 'text', default_sql = 'select :pA' }", "unknown parameter \"pA\""},
      {"steps = [{ sql = 'select :pNone' }]", "Step_1: unknown parameter \"pNone\""},
      {"parameters.pA = { label = 'A', type = 'text', default_sql = 'select :pB' }\n"
       "parameters.pB = { label = 'B', type = 'text' }",
       "pA: unknown parameter \"pB\" (a default can use only earlier parameters)"},
      {"texts = { inner = 'selected(A, :pGone)', outer = '1 and {.use inner}' }\n"
       "steps = [{ sql = 'select 1 where {.use outer}' }]",
       "Step_1: unknown parameter \"pGone\", which the text \"inner\" uses: declare it"},
      {"steps = [{ sql = 'select selected(A)' }]", "expected selected(column, :pName)"},
      {"sections.x = 'a'", "its number"},
      {"sections.8 = '{pA|amont}'", "section 8"},
      {"sections.8 = '{Step_1.A}'", "there is no Step_1"},
      {"sections.8 = '{.use nothing}'", "unknown text"},
      {"sections.8 = '{.use a}'\ntexts.a = '{.use a}'", "uses itself"},
      {"labels.A = '{@A}'", "cannot show a label"},
  };
  for (const auto& [toml, expected] : cases) {
    const std::string fault = FaultOf(toml);
    EXPECT_TRUE(fault.starts_with("reports/family/rptTest/definition.toml: ")) << toml << "\n" << fault;
    EXPECT_NE(fault.find(expected), std::string::npos) << toml << "\n" << fault;
  }
  // The fault is in the included file, so that file is blamed and not the report that includes it.
  EXPECT_TRUE(FaultOf("include = ['bad']", {{"family/design/bad.toml", "sections.8 = '{'"}})
                  .starts_with("reports/family/design/bad.toml: section 8"));
}

TEST(Definition, AnUnknownColumnFailsEvenIfItsSectionNeverPrints) {
  const auto connection = standalone::Connection::InMemory();
  EXPECT_EQ(tests::PrintScript("steps = [{ sql = 'select 1 A' }]\nsections.8 = '{Step_1.B}'", {}).error,
            "reports/family/rptTest/definition.toml: Step_1 has no column B");
}

}  // namespace
