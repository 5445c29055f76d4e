/*
 * Prints an accident form for each row of the report's data set: FillForm turns the current row
 * into named parameters, then sections 8 to 15 print from them. The page break looks one row
 * ahead, so the employee's key is saved before the walk moves and compared after. A single parents
 * data set passes through the whole run, opened for the first form and refreshed for the later
 * ones.
 */
#include "host/host.h"
#include "host/payrollbaselib/masks.h"

namespace {

constexpr int kFirstSection = 8;  // the form's eight sections, 8 to 15
constexpr int kLastSection = 15;
constexpr int kDescriptionLength = 340;  // the room of the form's description box

constexpr int kDeathNotice = 3;                  // TipoCat
constexpr int kDisease = 2;                      // TipoAcid: an occupational disease has no time of day
constexpr int kStoppedWork = 1;                  // HouveAfast
constexpr int kFemaleRelative = 2;               // Sexo of a parent
constexpr int kRuralLinks[] = {20, 25, 70, 75};  // TipoVinculo

// The communication of a work accident to the INSS (CAT), one form for each accident; each employee starts a page.
class TrptWorkAccidentReport final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    // Clears the list first, so that the truncation messages of FillForm belong to this print
    // alone.
    MsgLimparListaMensagem();
    TDataSet& rows = DataSet();
    const std::int64_t total = rows.RecordCount();
    rows.First();
    if (rows.IsEmpty()) return;
    std::int64_t done = 0;
    TDataSet parents;  // released when the print ends, by success or failure
    while (!rows.Eof()) {
      FillForm(parents);
      for (int section = kFirstSection; section <= kLastSection; ++section) RepPrintSection(section);
      // Kept before rows.Next(), since Column reads the current row and would then give the next
      // form's employee.
      const int company = Column("CodigoEmpresa").AsInteger();
      const int contract = Column("CodigoFuncContr").AsInteger();
      rows.Next();
      if (RepShowProgress(++done, total)) break;
      // After the last row there is no next employee to compare, so no page end is asked for.
      if (rows.Eof()) break;
      RepEndOfPage(Column("CodigoEmpresa").AsInteger() != company || Column("CodigoFuncContr").AsInteger() != contract);
    }
  }

 private:
  void FillForm(TDataSet& parents) const {
    RepParam("pNomeMae", MotherName(parents));

    // Both conditions count: a notice of kind 3 without a death date still prints "Não".
    const bool died = Column("TipoCat").AsInteger() == kDeathNotice && !IsZeroDate(Column("DataObito"));
    RepParam("pObito", died ? "Sim" : "Não");
    RepParam("pObitoUm", died ? "1-Sim" : "2-Não");
    RepParam("pDescrCBOCargo", Column(RepParam("pCBOCargo") == "2" ? "DescrCargo" : "DescrCBO").AsString());
    const bool retired = !IsZeroDate(Column("DataAposent"));
    RepParam("pAposentado", retired ? "Sim" : "Não");
    RepParam("pAposentadoUm", retired ? "1-Sim" : "2-Não");
    const bool rural = std::ranges::find(kRuralLinks, Column("TipoVinculo").AsInteger()) != std::end(kRuralLinks);
    RepParam("pTipoVinculo", rural ? "Rural" : "Urbana");
    RepParam("pTipoVinculoUm", rural ? "2-Rural" : "1-Urbana");

    // Emptied first, so that a disease or an accident without a time does not show the hours of
    // the form before.
    RepParam("pHoraAcid", "");
    RepParam("pQtdHorasTrab", "");
    if (Column("TipoAcid").AsInteger() != kDisease) {
      if (const int time = Column("HoraAfast").AsInteger(); time > 0)
        RepParam("pHoraAcid", nFormatStr(kDurationMask, time));
      if (const int worked = Column("HoraAteAcidTrab").AsInteger(); worked > 0) {
        RepParam("pQtdHorasTrab", nFormatStr(kDurationMask, worked));
      }
    }
    RepParam("pUltimoDiaTrab",
             Column("HouveAfast").AsInteger() == kStoppedWork ? Column("UltimoDiaTrab").AsString() : std::string());
    RepParam("pNomeMunicAcid", TownOfAccident());

    const std::string description = Column("DescrAcid").AsString();
    // A text of 340 characters prints whole and silently; one of 341 loses its last character and
    // adds the message below.
    RepParam("pDescrAcid", LeftStr(description, kDescriptionLength));
    if (Length(description) > kDescriptionLength) {
      MsgMensagem("A descrição do acidente será truncada por possuir mais de 340 caracteres.");
    }
  }

  // A null date and a value with day number 0 both count as no date, whatever time the latter
  // carries.
  static bool IsZeroDate(const TField& field) { return field.IsNull() || field.AsDateTime().Days() == 0; }

  // The last woman among the parents that the dependants record; empty when there is none.
  std::string MotherName(TDataSet& parents) const {
    const VariantArray values{Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger()};
    if (parents.Active()) {
      RefreshSQL(parents, values);
    } else {
      parents = ExecutarSQL("Dependente03", values);
    }
    std::string name;
    for (const TDataSet& parent : parents.Rows()) {
      if (parent["Sexo"].AsInteger() == kFemaleRelative) name = parent["NomeDepend"].AsString();
    }
    return name;
  }

  std::string TownOfAccident() const {
    // A town code of 0 means none and skips the lookup; any other is looked up together with its
    // state.
    const int town = Column("CodigoMunic").AsInteger();
    if (town == 0) return "";
    return PegarValorCampo("Municipio", "NomeMunic", "SiglaEstado = :pSiglaEstado and CodigoMunic = :pCodigoMunic",
                           {Column("SIGLAESTADO_1").AsString(), town})
        .AsString();
  }
};

}  // namespace

REGISTER_REPORT(TrptWorkAccidentReport)
