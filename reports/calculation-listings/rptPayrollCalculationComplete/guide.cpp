/*
 * Reads the guides of one type and competence with a single grouped query and turns each row into
 * a Guide with its key, its four levels and its amounts. The result keeps the order of the query,
 * by company name first unless sorting by code is asked for. Types other than 2 must match the
 * competence date exactly, while type 2 matches on the year. The two rate functions stand apart
 * and look up the percentages in force at a competence.
 */
#include "reports/calculation-listings/rptPayrollCalculationComplete/guide.h"

namespace {

// Slots: the selections, the first key of the order. A 13th salary has one guide a year, whatever its date. A guide
// that gathers earlier ones (FormaDebito 2) would count them twice.
constexpr char kGuidesSql[] = R"(
select IE.CodigoEmpresa, IE.CodigoEstab, IE.CodigoOutEmp, IE.ClassifOrgan,
  EM.NomeEmpresa, E.NomeEstab, O.DescrOrgan, OT.NomeOutEmp, E.InscrFederal, OT.InscrFederal as OeInscrFederal,
  sum(IE.ValorSegurado) as ValorSegurado, sum(IE.ValorEmpresa) as ValorEmpresa, sum(IE.ValorTerceiro) as ValorTerceiro,
  sum(IE.ValorDeducao) as ValorDeducao, sum(IE.ValorCompensacao) as Compensacao,
  sum(IE.ValorCompensacaoMObra) as CompensacaoMObra,
  sum(IE.ValorSegurado + IE.ValorEmpresa + IE.ValorTerceiro - IE.ValorDeducao - IE.IsencaoFilantropica) as ValorLiquido,
  sum(IE.ValorSalContribFunc) as SalContribFunc, sum(IE.ValorSalContribDir) as SalContribDiret,
  sum(IE.ValorSalContribTerc) as SalContribTerc, sum(IE.Terceiros) as Terceiros,
  sum(IE.IsencaoFilantropica) as IsencaoFilantropica
from DebitoGPS IE
left join Organograma O
  on IE.CodigoEmpresa = O.CodigoEmpresa and IE.CodigoEstab = O.CodigoEstab and IE.ClassifOrgan = O.ClassifOrgan
left join OutraEmpresa OT on IE.CodigoOutEmp = OT.CodigoOutEmp
join Estab E on IE.CodigoEmpresa = E.CodigoEmpresa and IE.CodigoEstab = E.CodigoEstab
join Empresa EM on IE.CodigoEmpresa = EM.CodigoEmpresa
where IE.TipoGPS = :pTipoGPS and IE.FormaDebito in (0, 1)
  and ((IE.TipoGPS <> 2 and IE.DataLctoCtr = :pCompet)
    or (IE.TipoGPS = 2 and extract(year from IE.DataLctoCtr) = :pAno)) %s
group by IE.CodigoEmpresa, IE.CodigoEstab, IE.CodigoOutEmp, IE.ClassifOrgan
order by %s IE.CodigoEmpresa, IE.CodigoEstab, IE.CodigoOutEmp, IE.ClassifOrgan)";

// The text is placed right after a finished condition in kGuidesSql, so each piece must be empty
// or bring its own "and".
std::string Selections(const TkevPrismParam& params) {
  const int group = StrToIntDef(params.GetValues("pCodigoGrupoProc"), 0);
  // The company is limited twice, by the processing group and by the user's own selection, and a
  // guide has to pass both.
  return FilterInterval("IE.CodigoEmpresa", EmpresasGrupoCalculo(group, "")) +
         FilterInterval("IE.CodigoEmpresa", params.GetValues("pCodigoEmpresa")) +
         FilterInterval("IE.CodigoEstab", params.GetValues("pCodigoEstab")) +
         FilterInterval("IE.CodigoOutEmp", params.GetValues("pCodigoOutEmp"));
}

GuideKey KeyOf(const TDataSet& row) {
  GuideKey key;
  key.company = row["CodigoEmpresa"].AsInteger();
  key.establishment = row["CodigoEstab"].AsInteger();
  // A null leaves the key unset instead of 0, because other code asks whether a guide has a taker
  // at all. The unit below is treated likewise.
  if (!row["CodigoOutEmp"].IsNull()) key.taker = row["CodigoOutEmp"].AsInteger();
  if (!row["ClassifOrgan"].IsNull()) key.unit = row["ClassifOrgan"].AsString();
  return key;
}

GuideAmounts AmountsOf(const TDataSet& row) {
  // The net amount is already worked out by the query: 100 insured, 200 employer and 50 other
  // entities, less 30 deductions and 20 exemption, give 300. The two offsets are not taken off in
  // it.
  return {.insured = row["ValorSegurado"].AsFloat(),
          .employer = row["ValorEmpresa"].AsFloat(),
          .other_entities = row["ValorTerceiro"].AsFloat(),
          .employees_pay = row["SalContribFunc"].AsFloat(),
          .directors_pay = row["SalContribDiret"].AsFloat(),
          .self_employed_pay = row["SalContribTerc"].AsFloat(),
          .other_entities_rate = row["Terceiros"].AsFloat(),
          .deductions = row["ValorDeducao"].AsFloat(),
          .offset = row["Compensacao"].AsFloat(),
          .labour_offset = row["CompensacaoMObra"].AsFloat(),
          .net = row["ValorLiquido"].AsFloat(),
          .exemption = row["IsencaoFilantropica"].AsFloat()};
}

Guide GuideOf(const TDataSet& row) {
  const auto level = [&](const char* code, const char* name) {
    return CodeAndName{row[code].AsString(), row[name].AsString()};
  };
  // The levels must stand in the order company, establishment, unit, taker, since Breaks finds
  // them by level number less one.
  return {.key = KeyOf(row),
          .levels = {level("CodigoEmpresa", "NomeEmpresa"), level("CodigoEstab", "NomeEstab"),
                     level("ClassifOrgan", "DescrOrgan"), level("CodigoOutEmp", "NomeOutEmp")},
          .registration = row["InscrFederal"].AsString(),
          .taker_registration = row["OeInscrFederal"].AsString(),
          .amounts = AmountsOf(row)};
}

// Picks the latest row that starts on or before the competence. With rows starting in months 1 and
// 7, month 5 uses the first and month 7 already the second. The column needs the alias G, and the
// values follow the order of the markers: company, then competence.
double RateInForce(const char* column, int company, TDateTime competence) {
  return PegarValorCampo("GPS G", column,
                         "G.CODIGOEMPRESA = :pEmpresa and G.DATAINICIAL = (select Max(GP.DATAINICIAL) from GPS GP "
                         "where GP.CODIGOEMPRESA = G.CODIGOEMPRESA and GP.DATAINICIAL <= :pCompet)",
                         {company, competence})
      .AsFloat();
}

}  // namespace

std::vector<Guide> ReadGuides(const TkevPrismParam& params, GuideType type, TDateTime competence, bool by_code) {
  // The second slot sits before the fixed sort keys, so the name key carries its own comma, and
  // sorting by code leaves the slot empty.
  TDataSet rows =
      ExecutarSQL(Format(kGuidesSql, Selections(params), by_code ? "" : "by_name(EM.NomeEmpresa),"),
                  TParams{{"pTipoGPS", static_cast<int>(type)}, {"pCompet", competence}, {"pAno", YearOf(competence)}});
  std::vector<Guide> guides;
  for (auto& row : rows.Rows()) guides.push_back(GuideOf(row));
  return guides;
}

double LerPercParteEmpresaGPS(int company, TDateTime competence) {
  return RateInForce("G.PERCPARTEEMP", company, competence);
}

// Uses the same date rule as LerPercParteEmpresaGPS, so for one company and competence both
// percentages belong to the same start date.
double PegarPercentFinanc(int company, TDateTime competence) {
  return RateInForce("G.PERCENTFINANC", company, competence);
}
