/*
 * Checks what Imprimir refuses and how long its instances live, with a report class that throws
 * from its constructor or from ImprimirInterno. Instances append to a shared log that the second
 * test compares whole, so no earlier test may create one.
 */
#include "entry/kolBaseDllReg.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_report.h"

namespace {

std::string life;  // what happened to the instances, in order
bool fail_in_constructor = false;

struct OwnError : std::logic_error {
  using std::logic_error::logic_error;
};

class TrptFailing final : public TkolBaseDll {
 public:
  explicit TrptFailing(TkolReport& report) : TkolBaseDll(report) {
    if (fail_in_constructor) throw OwnError("ao criar");
    life += "create ";
  }
  ~TrptFailing() override { life += "destroy "; }
  std::string Versao() const override { return ""; }
  void ImprimirInterno() override {
    life += "print ";
    throw OwnError("ao imprimir");
  }
};

// An exception of an unrelated type escapes and fails the calling test, so the type is checked as
// well as the text.
template <class Error>
std::string RaisedBy(std::int32_t handle) {
  try {
    Imprimir(handle);
  } catch (const Error& error) {
    return error.what();
  }
  return "nothing";
}

// Calls `test` with the handle of a live report.
void WithReport(const std::function<void(std::int32_t)>& test) {
  EXPECT_EQ(tests::PrintScript("", {.print = [&](TkolBaseDll& r) { test(r.Report().Handle()); }}).error, "");
}

TEST(Entry, RefusesWhatIsNotAReportBeforeItAsksForTheClass) {
  // With no class registered, a message about the handle proves that the handle is checked first.
  const TkolBaseDllClass registered = std::exchange(FClassDll, nullptr);
  EXPECT_EQ(ClassDll(), nullptr);
  EXPECT_EQ(RaisedBy<Exception>(0), "Erro: Endereço: 00000000 nao é de relatório.");
  EXPECT_EQ(RaisedBy<Exception>(-1), "Erro: Endereço: FFFFFFFF nao é de relatório.");

  TDataSet rows;
  const THandle not_a_report(rows);
  EXPECT_TRUE(RaisedBy<Exception>(not_a_report.Value()).ends_with("nao é de relatório."));

  std::int32_t stale = 0;
  WithReport([&](std::int32_t handle) { EXPECT_EQ(RaisedBy<Exception>(stale = handle), "FClassDll está nil."); });
  // The report is gone once WithReport returns, so the handle that just passed the lookup now
  // fails it.
  EXPECT_TRUE(RaisedBy<Exception>(stale).ends_with("nao é de relatório."));
  FClassDll = registered;
}

TEST(Entry, EachPrintHasItsOwnInstanceAndExceptionsPassUnchanged) {
  WithReport([](std::int32_t handle) {
    EXPECT_EQ(RaisedBy<OwnError>(handle), "ao imprimir");
    EXPECT_EQ(RaisedBy<OwnError>(handle), "ao imprimir");
    fail_in_constructor = true;
    EXPECT_EQ(RaisedBy<OwnError>(handle), "ao criar");
  });
  // The third call leaves no trace: the constructor throws before logging, and a half-built
  // object's own destructor never runs.
  EXPECT_EQ(life, "create print destroy create print destroy ");
}

}  // namespace

REGISTER_REPORT(TrptFailing)
