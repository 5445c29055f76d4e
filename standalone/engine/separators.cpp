/*
 * Runs one print for each combination of the values of the separators that are switched on.
 * ListSeparators asks for each one's SQL and reads its values, then PrintFrom recurses one
 * separator per level and PrintCombination writes the chosen values into the parameters before it
 * prints. The parameters are shared with the print, so SeparatorPrint keeps the typed values and
 * puts them back when it is destroyed.
 */
#include "standalone/engine/separators.h"

#include <algorithm>

#include "host/baselib/messages.h"
#include "host/baselib/sql.h"
#include "host/rtl/text.h"

namespace standalone {
namespace {

struct Separator {
  TkevParamItem* item;
  std::string typed_value;
  std::vector<std::string> values;
};

TkevSeparadorRequest DefaultRequest(Report& report, const ParameterDef& def, int index) {
  const std::string column = "T_T." + def.separator_column;
  // The line break before the parenthesis keeps a trailing "--" comment in the step's SQL from
  // swallowing it.
  const std::string table = def.separator_table.empty() ? "(" + report.StepSql(0) + "\n)" : def.separator_table;
  const std::string condition = report.Params().Expand("selected(" + column + ", :" + def.name + ")");
  return {index, def.separator_column, table,
          "select distinct " + column + " from " + table + " T_T where " + condition + " order by 1"};
}

// The report hears of every separator, but only those switched on are run.
std::vector<Separator> ListSeparators(Report& report) {
  ParameterSet& params = report.Params();
  std::vector<Separator> separators;
  int index = 0;
  for (TkevParamItem* item : params.GetSeparadores()) {
    TkevSeparadorRequest request = DefaultRequest(report, params.Find(item->Name())->Editor()->Def(), index++);
    params.OnSQLSeparador.Fire(request);
    // The index has already advanced and the event has fired, so a separator that is off still
    // takes its number.
    if (!item->Separador()->switched_on) continue;
    Separator& separator = separators.emplace_back(Separator{item, item->GetAsString()});
    TDataSet rows = ExecutarSQL(request.sql);
    for (const TDataSet& row : rows.Rows()) {
      separator.values.push_back(row.Fields(0).AsString());
    }
    // A blank value would select everybody again.
    if (std::erase_if(separator.values, IsBlank) > 0) {
      MsgMensagem(TMsgKind::kWarning,
                  "O separador " + item->Name() + " deixa de fora os registros em que ele está em branco.");
    }
  }
  return separators;
}

class SeparatorPrint {
 public:
  SeparatorPrint(TkolBaseDll& instance, Report& report, const PrintRun& run)
      : instance_(instance),
        report_(report),
        run_(run),
        separators_(ListSeparators(report)),
        chosen_(separators_.size()) {
    report_.SetSeparatorPrint(true);
  }

  ~SeparatorPrint() {
    for (const Separator& separator : separators_) separator.item->SetAsString(separator.typed_value);
    report_.SetSeparatorPrint(false);
  }

  // With no separators this prints once; a separator without values prints nothing. Two values and
  // then three give six prints, the last separator changing fastest.
  void PrintFrom(std::size_t level) {
    if (level == separators_.size()) return PrintCombination();
    for (const std::string& value : separators_[level].values) {
      if (run_.cancelled) return;
      chosen_[level] = value;
      PrintFrom(level + 1);
    }
  }

 private:
  // Every value is written each time, since a print may overwrite its own parameters.
  void PrintCombination() {
    for (std::size_t i = 0; i < separators_.size(); ++i) separators_[i].item->SetAsString(chosen_[i]);
    bool accept = true;
    report_.OnListaValueParamsSeparador.Fire(accept);
    // A refused combination leaves before the page is ended, so it adds no page.
    if (!accept) return;
    report_.RepEndOfPage();
    report_.BeginPrint(instance_.CriarListaSectionsParaZebrar());
    instance_.ImprimirInterno();
  }

  TkolBaseDll& instance_;
  Report& report_;
  const PrintRun& run_;
  // Must stay ahead of chosen_, whose size is taken from it during construction.
  std::vector<Separator> separators_;
  std::vector<std::string> chosen_;
};

}  // namespace

bool HasSeparatorOn(ParameterSet& params) {
  return std::ranges::any_of(params.GetSeparadores(),
                             [](TkevParamItem* item) { return item->Separador()->switched_on; });
}

void PrintSeparated(TkolBaseDll& instance, Report& report, const PrintRun& run) {
  // The temporary lives until PrintFrom returns or throws, and its destructor then restores the
  // parameters.
  SeparatorPrint(instance, report, run).PrintFrom(0);
}

}  // namespace standalone
