#include "reports/calculation-listings/rptPayrollCalculationListing/union_debits.h"

namespace {

// TipoDebito
constexpr int kEmployerDebit = 1;
constexpr int kEmployeesDebit = 2;

// A debit that is made up of withheld contributions belongs to the payroll that withheld them, whatever its dates.
constexpr std::string_view kUnionDebits = R"(
  with Debito as (
    select DS.*, I.DescrImposto, S.NomeSind, DS.DataLctoCtr >= :pDataInicial and DS.DataFinal <= :pDataFinal NoPeriodo
    from DebitoSindical DS
    join Imposto I on I.CodigoImposto = DS.CodigoImposto and I.VariacaoImposto = DS.VariacaoImposto
    join Sindicato S on S.CodigoSind = DS.CodigoSind
    where DS.CodigoEmpresa = :pCodigoEmpresa)
  select distinct TipoDebito, CodigoEstab, CodigoImposto, DescrImposto, CodigoSind, NomeSind,
    iif(TipoDebito = 1, CapitalEmpresa, FuncContrib) CampoValor1,
    iif(TipoDebito = 1, CapitalEstab, FuncNaoContrib) CampoValor2,
    iif(TipoDebito = 1, BaseContrib, TotalRem) CampoValor3, ValorDebito, DataVencimento
  from Debito
  where (TipoDebito = 1 and NoPeriodo)
    or (TipoDebito = 2 and ChaveDebitoSind is null and NoPeriodo)
    or (TipoDebito = 2 and (CodigoEmpresa, ChaveDebitoSind, CodigoSind) in (
      select G.CodigoEmpresa, G.ChaveDebitoSind, G.CodigoSind from GRCS G where 1 = 1 %s))
  order by TipoDebito, CodigoEstab, CodigoImposto, CodigoSind)";

void ImprimirTitulosDebitoSindical(const Listing& listing, int type) {
  const bool employer = type == kEmployerDebit;
  listing.PrintFields(kUnionDebitLine,
                      {"Filial", "Imposto", "Sindicato", employer ? "Capital Empresa" : "N° Contribuem",
                       employer ? "Capital Filial" : "N° Não Contribuem",
                       employer ? "Base Contribuição" : "Total Remuneração", "Vlr Contribuição", "Vencimento"});
  listing.ImprimirSeparador();
}

// Only a listing that keeps blocks together knows where pages begin; any other repeats the headings before every line.
// A group's caption stays with its headings and first debit. The first group is already kept with the title above it,
// whose lines below are its caption, headings and first debit: a block of its own would let a page turn later take it
// over to the next page without the title.
void ImprimirGrupoDebitoSindical(const Listing& listing, int type, bool starts_group, bool first_group) {
  if (!starts_group && listing.options.keep_together && listing.report.EngineCanPrintSection(kUnionDebitLine)) return;
  if (starts_group) {
    if (!first_group) listing.KeepTogether({{kNoteLine}, {kUnionDebitLine, 2}, {kSeparator}});
    listing.PrintFields(kNoteLine, {type == kEmployeesDebit ? "Dados para Empregados" : "Dados para Empresa"});
  } else {
    listing.KeepTogether({{kUnionDebitLine}});
  }
  ImprimirTitulosDebitoSindical(listing, type);
}

void PrintDebit(const Listing& listing, const TDataSet& row, int type) {
  const auto capital_or_count = [type](const TField& field) {
    return type == kEmployerDebit ? FormatAmount(field.AsFloat()) : IntToStr(field.AsInteger());
  };
  listing.PrintFields(
      kUnionDebitLine,
      {row["CodigoEstab"].AsString(), row["CodigoImposto"].AsString() + " - " + row["DescrImposto"].AsString(),
       row["CodigoSind"].AsString() + " - " + row["NomeSind"].AsString(), capital_or_count(row["CampoValor1"]),
       capital_or_count(row["CampoValor2"]), FormatAmount(row["CampoValor3"].AsFloat()),
       FormatAmount(row["ValorDebito"].AsFloat()), row["DataVencimento"].AsString()});
}

}  // namespace

void ImprimirResumoSindical(const Listing& listing) {
  TDataSet debits = ExecutarSQL(Format(kUnionDebits, listing.totals->UnionGuideCondition()),
                                {listing.period.first_day, listing.period.last_day, listing.company});
  if (debits.IsEmpty()) return;
  listing.ImprimirTitulo("Resumo Sindical", Underline::kYes);
  int previous_type = 0;
  for (const auto& row : debits.Rows()) {
    const int type = row["TipoDebito"].AsInteger();
    const bool first_group = previous_type == 0;
    ImprimirGrupoDebitoSindical(listing, type, std::exchange(previous_type, type) != type, first_group);
    PrintDebit(listing, row, type);
  }
  listing.ImprimirEspaco();
}
