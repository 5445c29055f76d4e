#include "host/host.h"

namespace {

constexpr int kReceipt = 8;
constexpr int kPaidByDeposit = 3;
constexpr char kSecondModel[] = "2";

// The sentence of the first model for any line but the 13th's, whose names the engine fills as it prints.
constexpr char kFirstModelSentence[] =
    "Pensão Judicial Alimenticia [pOrigem] descontada [pMotivo] paga em [Step_1.DataPgto] para [Step_1.NomeFunc].";

// The pension that a termination takes of its notice in lieu and other indemnities but the vacations.
constexpr std::string_view kIndemnities = "97.02.06";

// The origin of the discount by the structure of the event that took it; empty for any other structure.
std::string OriginOf(std::string_view structure) {
  if (structure == "97.02.01") return "Normal";
  if (structure == "97.02.02" || structure == "97.02.05") return "Férias";
  if (structure == "97.02.03") return "13º Salário";
  if (structure == "97.02.04") return "Adiantamento 13º salário";
  if (structure == kIndemnities) return "Indenizações";
  return "";
}

// A receipt for each pension discounted, in as many copies as asked for.
class TrptAlimonyReceipt final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    const int total = rows.RecordCount();
    const int copies = StrToIntDef(RepParam("pCopia"), 1);
    const bool second_model = RepParam("pModelo") == kSecondModel;
    // A structure without an origin shows what the field held before any receipt, not the last one's origin.
    const std::string no_origin = RepParam("pOrigem");
    int done = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
      for (int copy = 0; copy < copies; ++copy) {
        SetValues("pMotivo", Motive(rows));
        SetValues("pValorPensao", LowerCase(ValorPorExtenso(rows["ValorPensao"].AsFloat(), "real", "reais")));
        const std::string origin = OriginOf(rows["CodigoEstrut"].AsString());
        SetValues("pOrigem", origin.empty() ? no_origin : origin);
        SetValues("pDeposito", Deposit(rows));
        WriteSentence(rows, second_model);
        RepPrintSection(kReceipt);
      }
      RepShowProgress(++done, total);
    }
  }

 private:
  // The document in which the pension was discounted: the period's kind of calculation, a vacation or a termination.
  std::string Motive(const TDataSet& row) {
    if (row["CodigoPerCalculo"].AsInteger() != 0) {
      CarregarSQL(
          period_kind_, "FuncPerCalculo08",
          {row["CodigoEmpresa"].AsInteger(), row["CodigoPerCalculo"].AsInteger(), row["CodigoFuncContr"].AsInteger()});
      return period_kind_["DescrTipoCalc"].AsString();
    }
    if (!row["DataInicial"].AsDateTime().IsZero() && !row["DataInicialFerias"].AsDateTime().IsZero()) {
      return "do recibo de férias";
    }
    return " da Rescisão de Contrato";
  }

  static std::string Deposit(const TDataSet& row) {
    if (row["ModoPgto"].AsInteger() != kPaidByDeposit) return "";
    std::string text = "Depósito: Banco:          " + TrimLeft(row["CodigoBanco"].AsString()) + " " +
                       row["NomeBanco"].AsString() + "   Agência: " + TrimLeft(row["NumeroAgencia"].AsString()) + "  " +
                       row["NomeAgencia"].AsString() + "   Conta: " + TrimLeft(row["NumeroConta"].AsString());
    const std::string digit = TrimLeft(row["DigitoConta"].AsString());
    if (!digit.empty()) text += "-" + digit;
    return text;
  }

  // The day that the sentence names: the vacation's first day, else the termination's, else the payroll's first.
  static TDateTime ReferenceDay(const TDataSet& row) {
    if (!row["DataInicialFerias"].IsNull()) return row["DataInicialFerias"].AsDateTime();
    if (!row["DataResc"].IsNull()) return row["DataResc"].AsDateTime();
    return row["DataInicialFolha"].AsDateTime();
  }

  void WriteSentence(const TDataSet& row, bool second_model) const {
    const std::string structure = row["CodigoEstrut"].AsString();
    const TDateTime day = ReferenceDay(row);
    const std::string year = FormatDateTime("yyyy", day);
    const std::string opening =
        "Pensão Judicial " + RepParam("pOrigem") + ", descontada em " + row["DataPgto"].AsString();
    if (second_model) {
      // A termination is 1, its supplements above it.
      const std::string kind = row["Complementar"].AsInteger() > 1 ? "Complementar" : "Normal";
      std::string sentence;
      if (structure == "97.02.03") {
        sentence = opening + " refente ao 13º salário do ano de " + year;
      } else if (structure == "97.02.04") {
        sentence = opening + " refente ao Adiant. do 13º salário do ano de " + year;
      } else if (structure == "97.02.05") {
        sentence = opening + " das ferias pagas na rescisão " + kind;
      } else if (structure == kIndemnities) {
        sentence = opening + " das indenizações pagas na rescisão " + kind;
      } else if (structure == "97.02.02") {
        sentence = opening + " do recibo de ferias iniciada em " + FormatDateTime("dd/mm/yyyy", day);
      } else {
        sentence = opening + " do salário do mês de " + FormatDateTime("mmmm \"de\" yyyy", day);
      }
      RepObjCaption("Etiqueta59", sentence);
      RepObjCaption("Etiqueta65", "Do empregado: " + row["NomeFunc"].AsString());
      return;
    }
    if (structure == "97.02.03" || structure == "97.02.04") {
      RepObjCaption("Etiqueta59", opening + " refente ao 13º salário do ano de " + year);
    } else {
      RepObjCaption("Etiqueta59", kFirstModelSentence);
    }
    RepObjCaption("Etiqueta65", "");
  }

  TDataSet period_kind_;
};

}  // namespace

REGISTER_REPORT(TrptAlimonyReceipt)
