/*
 * Builds the dataset's index and the engine's breaks side by side from a table of levels, so that
 * the rows arrive sorted by the same columns whose changes open and close the groups.
 * ImprimirInterno settles by_event_ first, because AddLevels, PrintDetail and ShowsReference all
 * choose their columns or answer by it. The header functions run later and read whatever row the
 * dataset is on at that time.
 */
#include "reports/event-listings/event-lines/registered_breaks.h"

namespace {

enum class Grouping { kEmployee = 0, kEvent = 1 };
enum class Order { kCode = 0, kName = 1 };

// The levels of pQuebra and pQuebraPagina, in the order of their values.
struct LevelDef {
  const char* caption;
  const char* key;
  const char* index;
  const char* header;  // "Filial: " + the key + " " + this column; none for the company.
};

constexpr LevelDef kCompany{"Empresa", "CodigoEmpresa", "CODIGOEMPRESA", nullptr};
constexpr LevelDef kPeriod{"Período de Cálculo", "CodigoPerCalculo", "CODIGOPERCALCULO", nullptr};
constexpr LevelDef kEstablishment{"Filial", "CodigoEstab", "CODIGOESTAB", "NomeEstab"};
constexpr LevelDef kUnit{"Organograma", "ClassifOrgan", "CLASSIFORGAN", "DescrOrgan"};

// A level's position here is its number in pQuebra and pQuebraPagina, so moving an entry changes
// what stored options mean. Value 1 is the period for variable events but the establishment for
// fixed ones.
constexpr LevelDef kVariableLevels[] = {kCompany, kPeriod, kEstablishment, kUnit};
constexpr LevelDef kFixedLevels[] = {kCompany, kEstablishment, kUnit};

}  // namespace

void RegisteredEventBreaks::ImprimirInterno() {
  if (DataSet().IsEmpty()) return;
  by_event_ = Param("pAgrupar").GetAsInteger() == static_cast<int>(Grouping::kEvent);
  SetValues("C1", by_event_ ? "Funcionário" : "Evento");
  SetUpBreaks();
  AddLevels();
  PrintRows();
}

void RegisteredEventBreaks::AddLevels() {
  const std::span<const LevelDef> levels =
      kind_ == RegisteredEvents::kVariable ? std::span<const LevelDef>(kVariableLevels) : kFixedLevels;
  const int depth = Param("pQuebra").GetAsInteger();
  const int page_level = Param("pQuebraPagina").GetAsInteger();
  const bool by_name = Param("pOrdenar").GetAsInteger() == static_cast<int>(Order::kName);
  TDataSet& rows = DataSet();

  rows.SetIndexFieldNames(kCompany.index);
  // A pQuebra of 2 for variable events adds company, period and establishment; a value past the
  // table just adds every level. The company is in the index already, hence the append from level
  // 1 on.
  for (int level = 0; level < static_cast<int>(levels.size()) && level <= depth; ++level) {
    const LevelDef& def = levels[level];
    if (level > 0) AppendToIndex(def.index);
    TnQuebra::HeaderFunction header;
    // Compares addresses, so `def` must stay a reference into the table; a copy would never match
    // and the period would lose its header.
    if (&def == &levels[1] && kind_ == RegisteredEvents::kVariable) {
      header = [&rows] {
        return "Período de Cálculo: " + rows["CodigoPerCalculo"].AsString() + " " +
               rows["DataInicialFolha"].AsString() + " a " + rows["DataFinalFolha"].AsString();
      };
    } else if (def.header != nullptr) {
      // `def` is captured by value because the loop's reference ends with each pass, while `rows`
      // refers to the dataset itself and outlasts this method.
      header = [&rows, def] {
        return std::string(def.caption) + ": " + rows[def.key].AsString() + " " + rows[def.header].AsString();
      };
    }
    breaks_.AddQuebra(def.caption, rows[def.key], header);
  }
  // The employee or event is the innermost break at any depth. With pQuebra 0, pAgrupar 1 and
  // pOrdenar 1 the index runs CODIGOEMPRESA, CODIGOEVENTO, NomeOrdem.
  if (by_event_) {
    AppendToIndex("CODIGOEVENTO");
    AppendToIndex(by_name ? "NomeOrdem" : "CodigoFuncContr");
    breaks_.AddQuebra("Evento", rows["CodigoEvento"], [&rows] {
      return "Evento: " + rows["CodigoEvento"].AsString() + " " + rows["DescrEvento"].AsString();
    });
  } else {
    AppendToIndex("CodigoFuncContr");
    AppendToIndex(by_name ? "DescrOrdem" : "CODIGOEVENTO");
    breaks_.AddQuebra("Funcionário", rows["CodigoFuncContr"], [&rows] {
      return "Funcionário: " + rows["CodigoFuncContr"].AsString() + " " + rows["NomeFunc"].AsString();
    });
  }
  // A value outside the table, such as -1, sets no page-break field.
  if (page_level >= 0 && page_level < static_cast<int>(levels.size())) {
    breaks_.SetFieldQuebraPagina(rows[levels[page_level].key]);
  }
}

void RegisteredEventBreaks::PrintDetail() {
  const TDataSet& row = DataSet();
  SetValues("R0", row["Seq"].AsString());
  SetValues("R1", row[by_event_ ? "CodigoFuncContr" : "CodigoEvento"].AsString());
  SetValues("R2", row[by_event_ ? "NomeFunc" : "DescrEvento"].AsString());
  SetValues("R3", ReferenceOf(row["ReferEvento"].AsFloat()));
  SetValues("R4", FormatAmount(row["ValorEvento"].AsFloat()));
  if (kind_ == RegisteredEvents::kVariable) {
    SetValues("R5", row["OrigemDado"].AsString());
  } else {
    SetValues("R5", row["CodigoOutEmp"].AsString());
    SetValues("R6", row["NomeOutEmp"].AsString());
    SetValues("R7", row["CompetInicial"].AsString());
    SetValues("R8", row["CompetFinal"].AsString());
  }
  RepPrintSection(kDetail);
}

// Only an event's group holds rows of a single event. The text has to match the caption given to
// AddQuebra in AddLevels.
bool RegisteredEventBreaks::ShowsReference(const std::string& caption) const {
  return by_event_ && caption == "Evento";
}
