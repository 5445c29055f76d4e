/*
 * Writes the list of reports, or the parameters of one report, to standard output. Describe lays
 * out each parameter and takes the text in brackets from Traits.
 */
#include <iostream>

#include "host/rtl/text.h"
#include "standalone/cli/commands.h"
#include "standalone/database/connection.h"
#include "standalone/engine/catalog.h"

namespace standalone {
namespace {

constexpr int kNameWidth = 26;

// A default that comes from a query is only mentioned, and it takes precedence over a fixed one. A
// required parameter with the fixed default 1 gives its type and then ", obrigatório, padrão 1".
std::string Traits(const ParameterInfo& parameter) {
  std::string traits = parameter.type;
  if (parameter.required) traits += ", obrigatório";
  if (!parameter.default_sql.empty()) {
    traits += ", padrão conforme o banco de dados";
  } else if (!IsBlank(parameter.default_value)) {
    traits += ", padrão " + parameter.default_value;
  }
  return traits;
}

void Describe(const ParameterInfo& parameter) {
  // Makes 29 spaces, two columns past the label, which follows a name padded to 26 and one space.
  const std::string indent(kNameWidth + 3, ' ');
  std::cout << PreencherDireita(parameter.name, kNameWidth) << ' ' << parameter.label << " (" << Traits(parameter)
            << ")\n";
  for (const ChoiceInfo& choice : parameter.choices)
    std::cout << indent << choice.value << " = " << choice.label << '\n';
  if (parameter.separator) {
    std::cout << indent << "uma impressão por valor: --set " << kSeparatorSetting << '=' << parameter.name << '\n';
  }
}

}  // namespace

ExitStatus ListCommand() {
  Connection connection = Connection::InMemory();
  CreateSchema(connection);
  for (const ReportEntry& report : AllReports()) {
    const std::string version = ReportVersion(report);
    const std::string title = DescribeReport(report).title;
    std::cout << report.name << '\t' << version << '\t' << title << '\n';
  }
  return kSuccess;
}

ExitStatus DescribeCommand(const std::string& name) {
  const ReportEntry& report = FindReport(name);
  // Gathered before the first write, so a failure here leaves standard output empty.
  const ReportInfo info = DescribeReport(report);
  std::cout << report.name << ": " << info.title << "\n\n";
  for (const ParameterInfo& parameter : info.parameters) Describe(parameter);
  return kSuccess;
}

}  // namespace standalone
