/*
 * Turns the number of a break choice into a list of groups, outermost first, and derives
 * everything else from that list: the amount to show, the sort keys and the levels of the break
 * engine. Because keys and levels share the list, rows sorted by IndexFields arrive in the order
 * that the levels of AddTo expect. Header texts are built later, when the engine asks for one,
 * from the row that the dataset then stands on.
 */
#include "reports/calculation-listings/rptNetPayListing/net_pay_breaks.h"

#include "host/host.h"
#include "reports/common/levels.h"

namespace {

using enum PayGroup;

// The company leaves the last two null, so HeaderText must not be called for it; AddTo gives it no
// header function.
struct GroupColumns {
  const char* total_caption;
  const char* key;
  const char* header_caption = nullptr;
  const char* name = nullptr;
};

GroupColumns ColumnsOf(PayGroup group) {
  switch (group) {
    case kEstablishment: return {"Registros para Filial", "CodigoEstab", "Filial: ", "NomeEstab"};
    case kUnit: return {"Registros para Organograma", "ClassifOrgan", "Organograma: ", "DescrOrgan"};
    case kBank: return {"Registros para Banco", "CodigoBanco", "Banco: ", "NomeBanco"};
    case kAgency: return {"Registros para Agência", "NumeroAgencia", "Agência: ", "NomeAgencia"};
    case kAccountingPlace:
      return {"Registros para Local Contábil", "CodigoLocalCtb", "Local Contábil: ", "DescrLocalCtb"};
    case kServiceTaker: return {"Registros para Rateio", "CodigoOutEmp", "Outra Empresa: ", "NomeOutEmp"};
    default: return {"Registros para Empresa", "CodigoEmpresa"};
  }
}

// An agency appears only right after its bank, since its number means little without one. Choice
// 10, for example, nests company, establishment, bank and agency.
std::vector<PayGroup> GroupsOf(int choice) {
  switch (choice) {
    case 2: return {kCompany, kBank};
    case 3: return {kCompany, kBank, kAgency};
    case 4: return {kCompany, kAccountingPlace};
    case 5: return {kCompany, kServiceTaker};
    case 6: return {kCompany, kServiceTaker, kBank};
    case 7: return {kCompany, kServiceTaker, kBank, kAgency};
    case 8: return {kCompany, kEstablishment};
    case 9: return {kCompany, kEstablishment, kBank};
    case 10: return {kCompany, kEstablishment, kBank, kAgency};
    case 11: return {kCompany, kEstablishment, kAccountingPlace};
    case 12: return {kCompany, kEstablishment, kServiceTaker};
    case 13: return {kCompany, kEstablishment, kServiceTaker, kBank};
    case 14: return {kCompany, kEstablishment, kServiceTaker, kBank, kAgency};
    case 15: return {kCompany, kEstablishment, kServiceTaker, kAccountingPlace};
    case 16: return {kCompany, kEstablishment, kUnit};
    case 17: return {kCompany, kEstablishment, kUnit, kBank};
    case 18: return {kCompany, kEstablishment, kUnit, kBank, kAgency};
    case 19: return {kCompany, kEstablishment, kUnit, kBank, kAccountingPlace};
    case 20: return {kCompany, kEstablishment, kUnit, kAccountingPlace};
    default: return {kCompany};
  }
}

// The unit of that depth which contains the row's; empty when the establishment's chart lacks it.
std::string ContainingUnit(const TDataSet& row, int depth) {
  // The empty result makes HeaderText fall back to the row's own unit.
  if (depth < 1) return "";
  const std::string unit = PontoIdenta(row["ClassifOrgan"].AsString(), depth);
  return TemDados(unit + " - ",
                  UnitDescription(row["CodigoEmpresa"].AsInteger(), row["CodigoEstab"].AsInteger(), unit));
}

std::string HeaderText(PayGroup group, const TDataSet& row, int unit_depth) {
  const GroupColumns columns = ColumnsOf(group);
  const std::string key = row[columns.key].AsString();
  // A bank code that is empty, zero or no number leaves the caption alone, "Banco: ".
  if (group == kBank && StrToIntDef(key, 0) <= 0) return columns.header_caption;
  if (group == kUnit) {
    if (std::string unit = ContainingUnit(row, unit_depth); !unit.empty()) return unit;
  }
  return columns.header_caption + key + " - " + row[columns.name].AsString();
}

// With any page break the company ends its page too, or the next one's payments would print under its name.
bool EndsPage(PayGroup group, PayGroup page_break) {
  // The agency lies past the last accepted value and cannot be chosen. A value naming a group that
  // the choice lacks still ends pages at the company: 5 with choice 2 does so.
  if (page_break < kCompany || page_break > kServiceTaker) return false;
  return group == page_break || group == kCompany;
}

}  // namespace

NetPayBreaks::NetPayBreaks(int choice, int unit_depth) : groups_(GroupsOf(choice)), unit_depth_(unit_depth) {}

AmountSource NetPayBreaks::Source() const {
  // The place is tested first because choice 15 has both groups and must take the place's share.
  if (std::ranges::count(groups_, kAccountingPlace) > 0) return AmountSource::kPlaceShare;
  if (std::ranges::count(groups_, kServiceTaker) > 0) return AmountSource::kTakerShare;
  return AmountSource::kNetPay;
}

// There is no separator at the end, so a caller that appends more keys has to start with ";".
std::string NetPayBreaks::IndexFields() const {
  std::vector<std::string> keys;
  for (const PayGroup group : groups_) keys.emplace_back(ColumnsOf(group).key);
  return Join(keys, ";");
}

void NetPayBreaks::AddTo(TnQuebra& engine, const TDataSet& rows, int page_break) const {
  for (const PayGroup group : groups_) {
    const GroupColumns columns = ColumnsOf(group);
    TnQuebra::HeaderFunction header;
    // The page header names the company.
    if (group != kCompany) header = [group, &rows, depth = unit_depth_] { return HeaderText(group, rows, depth); };
    engine.AddQuebra(columns.total_caption, rows[columns.key], header, group == kUnit ? unit_depth_ : 0,
                     EndsPage(group, static_cast<PayGroup>(page_break)));
  }
}
