/*
 * Prints one form for each row of the main query, with the boxes and address fields that the forms
 * have in common. ImprimirInterno binds the columns, lets PrepareForms run once, then for each row
 * calls FillRow, FillForm and the print, in that order. HasMailboxAndPhone decides whether a form
 * also receives the mailbox and telephone values.
 */
#include "reports/government-forms/nis-forms/nis_form.h"

#include "host/payrollbaselib/parents.h"

namespace {

constexpr int kForm = 8;
constexpr int kCommercialAddress = 1;  // pEnder; any other value is the residential one

constexpr int kRegisteredByCpf = 1;  // TipoInscr
constexpr int kRegisteredByCnpj = 2;
constexpr int kRegisteredByCei = 3;
constexpr int kMale = 1;  // Sexo
constexpr int kFemale = 2;
constexpr int kBrazilian = 10;  // Nacionalidade
constexpr int kBrazilianBornAbroad = 15;
constexpr int kNaturalised = 20;

}  // namespace

// The main query's columns, bound once: a missing one fails before the first form.
struct NisForm::Columns {
  // Both addresses are filled by position, so their columns must follow the order of the fields in
  // Address. As all of them are TField, two swapped columns would still compile and print in each
  // other's place.
  explicit Columns(TDataSet& rows)
      : company(rows["CodigoEmpresa"]),
        contract(rows["CodigoFuncContr"]),
        registration(rows["TipoInscr"]),
        sex(rows["Sexo"]),
        nationality(rows["Nacionalidade"]),
        commercial{rows["CepEstab"],        rows["SiglaEstadoEstab"], rows["NomeMunicEstab"], rows["BairroEstab"],
                   rows["DescrTipoLograd"], rows["EnderEstab"],       rows["NumEnderEstab"],  rows["ComplEnderEstab"],
                   rows["DDDFone"],         rows["NumeroFone"]},
        residential{rows["CepFunc"],    rows["SiglaEstadoFunc"], rows["NomeMunicFunc"], rows["BairroFunc"],
                    rows["LogradFunc"], rows["EnderFunc"],       rows["NumEnderFunc"],  rows["ComplEnderFunc"],
                    rows["DDDFone_1"],  rows["NumeroFone_1"]},
        mailbox(rows["CaixaPostal"]),
        mailbox_postcode(rows["CepCaixaPostal"]) {}

  struct Address {
    TField postcode, state, town, district, street_kind, street, number, complement, area_code, phone;
  };

  TField company, contract, registration, sex, nationality;
  Address commercial, residential;
  TField mailbox, mailbox_postcode;
};

void NisForm::ImprimirInterno() {
  TDataSet& rows = DataSet();
  const Columns columns(rows);
  // The choice holds for the whole run, so every form shows the same kind of address.
  const bool commercial = Param("pEnder").GetAsInteger() == kCommercialAddress;
  PrepareForms();
  // The walk starts where the host left the rows.
  for (; !rows.Eof(); rows.Next()) {
    // FillForm comes second, so a value it writes under a common name replaces the one set by
    // FillRow.
    FillRow(columns, commercial);
    FillForm();
    RepPrintSection(kForm);
  }
}

// Writes every common value on each row, blanks and cleared boxes included, so that nothing of the
// previous employee remains on the form. A registration type outside 1 to 3 ticks none of the
// three boxes.
void NisForm::FillRow(const Columns& columns, bool commercial) const {
  const int registration = columns.registration.AsInteger();
  SetValues("pCPF", CheckBox(registration == kRegisteredByCpf));
  SetValues("pCNPJ", CheckBox(registration == kRegisteredByCnpj));
  SetValues("pCEI", CheckBox(registration == kRegisteredByCei));
  const int sex = columns.sex.AsInteger();
  SetValues("pMasc", CheckBox(sex == kMale));
  SetValues("pFem", CheckBox(sex == kFemale));

  const TPaiMae parents = PegarPaiMae(columns.company.AsInteger(), columns.contract.AsInteger());
  // A parent without a name is stated as unknown, in the matching gender, and not left blank.
  SetValues("pNomePai", parents.pai.empty() ? "Ignorado" : parents.pai);
  SetValues("pNomeMae", parents.mae.empty() ? "Ignorada" : parents.mae);

  const int nationality = columns.nationality.AsInteger();
  SetValues("pBra", CheckBox(nationality == kBrazilian));
  SetValues("pNat", CheckBox(nationality == kNaturalised));
  SetValues("pBraExt", CheckBox(nationality == kBrazilianBornAbroad));
  // Whatever is not 10, 15 or 20 counts as foreign, so exactly one of the four nationality boxes
  // is ticked, even for a code of 0.
  SetValues("pExtrang",
            CheckBox(nationality != kBrazilian && nationality != kBrazilianBornAbroad && nationality != kNaturalised));

  SetValues("pCom", CheckBox(commercial));
  SetValues("pRes", CheckBox(!commercial));
  const Columns::Address& address = commercial ? columns.commercial : columns.residential;
  SetValues("pCep", address.postcode.AsString());
  SetValues("pUF", address.state.AsString());
  SetValues("pMunic", address.town.AsString());
  SetValues("pBairro", address.district.AsString());
  SetValues("pLograd", address.street_kind.AsString() + " " + address.street.AsString());
  SetValues("pNumEnder", address.number.AsString());
  SetValues("pComplEnder", address.complement.AsString());
  if (!HasMailboxAndPhone()) return;
  // The mailbox belongs to the commercial address alone and is blanked for the residential one,
  // while the telephone follows whichever address was chosen.
  SetValues("pNumCaixaPostal", commercial ? columns.mailbox.AsString() : "");
  SetValues("pCepCaixaPostal", commercial ? columns.mailbox_postcode.AsString() : "");
  SetValues("pDDDFone", address.area_code.AsString());
  SetValues("pNumeroFone", address.phone.AsString());
}
