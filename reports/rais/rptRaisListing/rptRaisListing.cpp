/*
 * Prints the RAIS return of one base year: it queries the establishments that the parameters
 * choose, then, for each, the employment links recorded under the same company, registration and
 * prefix. One state object, created for each print, carries both result sets, the column positions
 * and the salary band counts between the methods. For each establishment the links are opened
 * first, since their presence decides whether it is listed; then they are counted, the
 * establishment is written and printed, and the links follow. Establishment and link values share
 * the names pv1 onwards, so each section must be printed before the next values are written. The
 * parameter screen has its own small part, which locks one option while contracts are chosen.
 */
#include <array>
#include <optional>

#include "host/host.h"
#include "host/payrollbaselib/company_name.h"
#include "host/payrollbaselib/dictionary.h"
#include "host/rtl/format.h"
#include "reports/rais/rptRaisListing/rais_texts.h"

namespace {

// The establishment section is printed at most once for each establishment, and this one once for
// each link, after it.
constexpr int kLinkSection = 9;
constexpr int kEstablishmentSection = 11;
// The base year 2003 itself is accepted and 2002 is refused. The error message in ImprimirInterno
// spells the year out, so the two have to change together.
constexpr int kFirstBaseYear = 2003;
constexpr int kClearedValues = 47;  // pv1 to pv47 start empty; the link values go up to pv81.

// Used for the remunerations, the contractual salary, the notice indemnity and the 13th salary.
// The other amounts, such as indemnities and union payments, go through kAmountFormat.
constexpr char kMascValor[] = "TR(11,2);AR;ED;FSM,JD;MP(99.999.999.99Z,ZZ)";
constexpr char kAmountFormat[] = "#,###,##0.00";
constexpr char kPisPicture[] = "999.99999.99.9";
constexpr int kBookletLength = 13;  // the booklet's number of eight digits and its series of five

// pTipoRais: only the establishments without links, or only those with.
constexpr char kOnlyWithoutLinks[] = "1";
// Compared with the parameter's exact text, so a value other than these two, a blank one included,
// lists both kinds of establishment.
constexpr char kOnlyWithLinks[] = "2";
// pQuebra: a new page for each company, registration or prefix.
enum class PageBreak { kNone = 0, kCompany = 1, kRegistration = 2, kPrefix = 3 };

// The link columns that the listing reads, each found once per establishment by its name.
enum Col {
  // The order of these entries must be that of kLinkColumnNames, as the two are joined by position
  // alone. An entry added to one needs its counterpart at the same place in the other.
  ixPisPasep,
  ixNomeEmpreg,
  ixDataNasc,
  ixNacionalidade,
  ixAnoChegada,
  ixGrauInstr,
  ixCPFEmpreg,
  ixCTPSNumeroSerie,
  ixDataAdmTransf,
  ixTipoAdmRais,
  ixSalarioContr,
  ixHorasSem,
  ixCBO,
  ixCodigoDeslig,
  ixDataDeslig,
  ixRemunJan,
  ixRemunFev,
  ixRemunMar,
  ixRemunAbr,
  ixRemunMai,
  ixRemunJun,
  ixRemunJul,
  ixRemunAgo,
  ixRemunSet,
  ixRemunOut,
  ixRemunNov,
  ixRemunDez,
  ixAdto13,
  ixMesAdto13,
  ixParcFinal13,
  ixMesParcelaFinal13,
  ixRacaCor,
  ixDeficFisico,
  ixAlvara,
  ixAvisoInden,
  ixSexo,
  ixPrimAfast,
  ixInicPrimAfast,
  ixFimPrimAfast,
  ixSegAfast,
  ixInicSegAfast,
  ixFimSegAfast,
  ixTercAfast,
  ixInicTercAfast,
  ixFimTercAfast,
  ixDiasAfast,
  ixTipoSalarioContr,
  ixTipoVinculo,
  ixSalarioMinimo,
  ixFERIASINDEN,
  ixValorHoraExtInden,
  ixMesesHoraExtInden,
  ixValorAcresDataBase,
  ixMesesAcresDataBase,
  ixValorOutroAcres,
  ixMesesOutroAcres,
  ixValorMultaFGTS,
  ixInscrFedMensSind1,
  ixValorMensSind1,
  ixInscrFedMensSind2,
  ixValorMensSind2,
  ixInscrFedContrSind,
  ixValorContrSind,
  ixInscrFedTaxaAssist,
  ixValorTaxaAssist,
  ixInscrFedCustConfed,
  ixValorCustConfed,
  ixCodigoMunicTrab,
  // The twelve months must stay together and in calendar order: EscreverVinculo reaches each one
  // by adding 0 to 11 to this entry.
  ixHorasTrabJAN,
  ixHorasTrabFEV,
  ixHorasTrabMAR,
  ixHorasTrabABR,
  ixHorasTrabMAI,
  ixHorasTrabJUN,
  ixHorasTrabJUL,
  ixHorasTrabAGO,
  ixHorasTrabSET,
  ixHorasTrabOUT,
  ixHorasTrabNOV,
  ixHorasTrabDEZ,
  ixSindicalizado,
  ixCategeSocial,
  ixMatriculaeSocial,
  // Not a column but the number of them, which sizes the name table and the position array. It has
  // to stay last.
  kLinkColumns
};
// The name at position i belongs to the Col of value i. Each name must also be a column of
// kLinksStatement, because AbrirVinculos looks them all up in its result. A surplus name fails to
// compile, but a lacking one leaves a null pointer at the end of the array.
constexpr std::array<const char*, kLinkColumns> kLinkColumnNames = {"PisPasep",
                                                                    "NomeEmpreg",
                                                                    "DataNasc",
                                                                    "Nacionalidade",
                                                                    "AnoChegada",
                                                                    "GrauInstr",
                                                                    "CPFEmpreg",
                                                                    "CTPSNumeroSerie",
                                                                    "DataAdmTransf",
                                                                    "TipoAdmRais",
                                                                    "SalarioContr",
                                                                    "HorasSem",
                                                                    "CBO",
                                                                    "CodigoDeslig",
                                                                    "DataDeslig",
                                                                    "RemunJan",
                                                                    "RemunFev",
                                                                    "RemunMar",
                                                                    "RemunAbr",
                                                                    "RemunMai",
                                                                    "RemunJun",
                                                                    "RemunJul",
                                                                    "RemunAgo",
                                                                    "RemunSet",
                                                                    "RemunOut",
                                                                    "RemunNov",
                                                                    "RemunDez",
                                                                    "Adto13",
                                                                    "MesAdto13",
                                                                    "ParcFinal13",
                                                                    "MesParcelaFinal13",
                                                                    "RacaCor",
                                                                    "DeficFisico",
                                                                    "Alvara",
                                                                    "AvisoInden",
                                                                    "Sexo",
                                                                    "PrimAfast",
                                                                    "InicPrimAfast",
                                                                    "FimPrimAfast",
                                                                    "SegAfast",
                                                                    "InicSegAfast",
                                                                    "FimSegAfast",
                                                                    "TercAfast",
                                                                    "InicTercAfast",
                                                                    "FimTercAfast",
                                                                    "DiasAfast",
                                                                    "TipoSalarioContr",
                                                                    "TipoVinculo",
                                                                    "SalarioMinimo",
                                                                    "FERIASINDEN",
                                                                    "VALORHORAEXTINDEN",
                                                                    "MESESHORAEXTINDEN",
                                                                    "VALORACRESDATABASE",
                                                                    "MESESACRESDATABASE",
                                                                    "VALOROUTROACRES",
                                                                    "MESESOUTROACRES",
                                                                    "VALORMULTAFGTS",
                                                                    "INSCRFEDMENSSIND1",
                                                                    "VALORMENSSIND1",
                                                                    "INSCRFEDMENSSIND2",
                                                                    "VALORMENSSIND2",
                                                                    "INSCRFEDCONTRSIND",
                                                                    "VALORCONTRSIND",
                                                                    "INSCRFEDTAXAASSIST",
                                                                    "VALORTAXAASSIST",
                                                                    "INSCRFEDCUSTCONFED",
                                                                    "VALORCUSTCONFED",
                                                                    "CODIGOMUNICTRAB",
                                                                    "HORASTRABJAN",
                                                                    "HORASTRABFEV",
                                                                    "HORASTRABMAR",
                                                                    "HORASTRABABR",
                                                                    "HORASTRABMAI",
                                                                    "HORASTRABJUN",
                                                                    "HORASTRABJUL",
                                                                    "HORASTRABAGO",
                                                                    "HORASTRABSET",
                                                                    "HORASTRABOUT",
                                                                    "HORASTRABNOV",
                                                                    "HORASTRABDEZ",
                                                                    "SINDICALIZADO",
                                                                    "CATEGESOCIAL",
                                                                    "MATRICULAESOCIAL"};

// The statement of one establishment's links. The first slot takes the contract condition, the second the order:
// by name or by PIS number.
constexpr char kLinksStatement[] =
    "select CodigoEmpresa, InscrEstab, PisPasep, NomeEmpreg, DataNasc, Nacionalidade, AnoChegada, "
    "GrauInstr, CPFEmpreg, CTPSNumeroSerie, DataAdmTransf, TipoAdmRais, SalarioContr, HorasSem, CBO, "
    "CodigoDeslig, DataDeslig, RemunJan, RemunFev, RemunMar, RemunAbr, RemunMai, RemunJun, RemunJul, "
    "RemunAgo, RemunSet, RemunOut, RemunNov, RemunDez, Adto13, MesAdto13, ParcFinal13, MesParcelaFinal13, "
    "RacaCor, DeficFisico, Alvara, AvisoInden, Sexo, PrimAfast, InicPrimAfast, FimPrimAfast, SegAfast, "
    "InicSegAfast, FimSegAfast, TercAfast, InicTercAfast, FimTercAfast, DiasAfast, TipoSalarioContr, "
    "TipoVinculo, SalarioMinimo, FERIASINDEN, VALORHORAEXTINDEN, MESESHORAEXTINDEN, VALORACRESDATABASE, "
    "MESESACRESDATABASE, VALOROUTROACRES, MESESOUTROACRES, VALORMULTAFGTS, INSCRFEDMENSSIND1, "
    "VALORMENSSIND1, INSCRFEDMENSSIND2, VALORMENSSIND2, INSCRFEDCONTRSIND, VALORCONTRSIND, "
    "INSCRFEDTAXAASSIST, VALORTAXAASSIST, INSCRFEDCUSTCONFED, VALORCUSTCONFED, CODIGOMUNICTRAB, "
    "HORASTRABJAN, HORASTRABFEV, HORASTRABMAR, HORASTRABABR, HORASTRABMAI, HORASTRABJUN, HORASTRABJUL, "
    "HORASTRABAGO, HORASTRABSET, HORASTRABOUT, HORASTRABNOV, HORASTRABDEZ, SINDICALIZADO, FERIASINDEN, "
    "CATEGESOCIAL, MATRICULAESOCIAL from RaisReg2 where AnoBase = :pAnoBase and CodigoEmpresa = "
    ":pCodigoEmpresa and InscrEstab = :pInscrEstab and PrefixoEstab = :pPrefixo %s order by %s ";
// Both orders end with the admission or transfer date, which puts several links of one person in
// date sequence. The text fills the second slot of kLinksStatement.
constexpr char kLinksByName[] = "CodigoEmpresa, by_name(NomeEmpreg), PisPasep, DataAdmTransf";
constexpr char kLinksByPis[] = "CodigoEmpresa, PisPasep, by_name(NomeEmpreg), DataAdmTransf";

// Ends at the equals sign on purpose: ImprimirEstabelecimentos appends the year, then the
// conditions and the order. The first three columns must remain company, registration and prefix,
// because that order is given by column position.
constexpr char kEstablishmentStatement[] =
    "select r.CodigoEmpresa,r.InscrEstab,r.PrefixoEstab,r.NomeEstab,r.EnderEstab,r.NumeroEnder,r.ComplEnder,"
    "r.Bairro,r.Cep,r.CodigoMunicRais,r.NomeMunic,r.SiglaEstado,r.DDDFone,r.NumeroFone,r.EMail,r.AtivFederal,"
    "r.NaturJuridica,r.Propriet,r.MesDataBase,r.TipoInscr,r.CEIVincCNPJ,r.PorteEmp,r.OptanteSimples,r.ParticPAT,"
    "r.PorcServProp,r.PorcAdmCozinha,r.PorcRefConv,r.PorcRefTransp,r.PorcCestaAlim,r.PorcAlimConv,r.EncerAtiv,"
    "r.DataEncer,r.InscrFedMensSind,r.VALORMENSSIND,r.INSCRFEDCONTRSIND,r.VALORCONTRSIND,r.INSCRFEDTAXAASSIST,"
    "r.VALORTAXAASSIST,r.INSCRFEDCUSTCONFED,r.VALORCUSTCONFED,r.InscrFedCentralRecolhSind,r.Sindicalizada "
    "from RaisReg1 r where r.AnoBase = ";

// What one print keeps while it walks the establishments and their links.
struct TEstadoRais {
  // The step that an error message names. It stays at "-1" until ImprimirEstabelecimentos sets it
  // to "2", which tells an error in the base year from one in the queries or the printing.
  std::string Etapa = "-1";
  std::string MascValor;
  // The condition on the chosen contracts, or empty when none are chosen. It narrows the links,
  // not the establishments, and also decides whether an establishment without links gets its
  // section.
  std::string FiltroFuncContr;
  int AnoBase = 0;
  std::optional<TDataSet> curEstab;
  // Empty until the first establishment opens it. Afterwards the same result set is run again with
  // new parameters, so its rows belong to the current establishment only.
  std::optional<TDataSet> curVinculo;
  std::optional<TParams> pVinculo;
  // Where each Col stands in the links' result. A Col value is not itself that position: PisPasep
  // is the first Col but the third selected column, after the company and the registration.
  std::array<int, kLinkColumns> ix{};
  // A flag kept as a number, 1 when the current establishment has no link to list and 0 when it
  // has one or more. It is not a count.
  int SemVinculo = 0;
  // Both band counts belong to the current establishment. ContarVinculosFaixaSalario sets them to
  // zero and refills them before EscreverEstabelecimento publishes them.
  int QtdeAte5SM = 0;
  int QtdeAcima5SM = 0;
  // The current link's booklet text after padding, from which the number and the series are cut.
  std::string CTPSPreenchida;
};

// The key by which establishments start pages: company, registration and prefix.
struct EstablishmentKey {
  // Zero here, or an empty text in the two fields below, means that the level has no value, and
  // StartsPage never breaks on leaving such a level.
  int company = 0;
  std::string registration;
  std::string prefix;
};

// The RAIS return of a base year as prepared for filing: each establishment with its identification, link counts by
// salary band and union payments, then each of its employment links with remunerations by month, the 13th salary,
// leaves, indemnities, union payments, hours by month and eSocial data.
class TrptRaisListing final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.11.0]"; }

  // Puts the lock in its right state for contracts that are already filled in when the screen
  // opens, since DoParamChange acts only on a later change.
  void DepoisConfigurar() override { TravarSemVinculos(EditorText("pCodigoFuncContr")); }

  void DoParamChange(TkevParamItem& item) override {
    if (!item.Is("pCodigoFuncContr")) return;
    // Prefers the editor's text, which is what the user sees, and falls back on the parameter's
    // own value when the item has no editor.
    TravarSemVinculos(item.Editor() != nullptr ? item.Editor()->GetAsString() : item.GetAsString());
  }

  void DoParamEnter(TkevParamItem& /*item*/) override {}
  void DoParamExit(TkevParamItem& /*item*/) override {}

  void ImprimirInterno() override {
    // Comes before the establishments are queried, because the query reads the flag and the
    // registrations that this call prepares.
    VerificarFiltroEstab();
    TEstadoRais estado;
    try {
      // The parameter holds a whole date, of which only the year counts.
      const int year = YearOf(StrToDate(Trim(RepParam("pAnoBase"))));
      if (year < kFirstBaseYear) {
        MsgMensagem(TMsgKind::kError, "Não é permitido ano base menor que 2003.");
        return;
      }
      estado.AnoBase = year;
      SetValues("pAnoBaseTitulo", IntToStr(year));
      estado.MascValor = kMascValor;
      // EscreverEstabelecimento fills pv1 to pv40 and the links write higher ones too, so the
      // first section would otherwise find some of these values unset.
      for (int value = 1; value <= kClearedValues; ++value) SetValues("pv" + IntToStr(value), "");
      ImprimirEstabelecimentos(estado);
    } catch (const std::exception& error) {
      // The user is told, and what printed before the error stays.
      const std::string message = AtStep(estado.Etapa, error.what());
      ShowMessage(message);
      MsgMensagem(message);
    }
  }

 private:
  // --- The parameter screen: while contracts are chosen, the establishments without links cannot be asked for.

  std::string EditorText(std::string_view name) const {
    // The control is asked first, as it may hold a newer text than the parameter. Without such a
    // control the parameter's value is used.
    TnFraControle* editor = Params().EdFindFieldControl(name);
    return editor != nullptr ? editor->GetAsString() : RepParam(name);
  }

  void TravarSemVinculos(const std::string& contracts) const {
    TnFraControle* kinds = Params().EdFindFieldControl("pTipoRais");
    if (kinds == nullptr) return;
    // Choosing contracts means asking for links, so the option at position 0 is offered only while
    // the contract text is empty.
    kinds->SetItemEnabled(0, contracts.empty());
    // The tick is removed in both cases, so the option also starts unticked when it becomes
    // available again.
    kinds->SetChecked(0, false);
  }

  // --- The chosen establishments, by their registrations.

  void VerificarFiltroEstab() {
    // Reset on each print, so that a filter from an earlier print does not carry over when no
    // establishment is chosen now.
    FFiltroInscrFederal = false;
    if (!Trim(RepParam("pCodigoEstab")).empty()) AtivarFiltroInscrFederal();
  }

  void AtivarFiltroInscrFederal() {
    // Has to be set before the load, which may clear it again. In the opposite order an empty
    // result would still leave the filter on.
    FFiltroInscrFederal = true;
    CarregarInscrFederal();
  }

  // Another registration of the same number matches: the return knows establishments by registration only.
  void CarregarInscrFederal() {
    // Establishment codes are looked up together with the chosen companies, and the result is
    // reduced to registrations. The statement's "1 = 1" lets these conditions be appended whether
    // there are two, one or none.
    const std::string condition = FilterInterval("CODIGOEMPRESA", Trim(RepParam("pCodigoEmpresa"))) +
                                  FilterInterval("CODIGOESTAB", Trim(RepParam("pCodigoEstab")));
    TDataSet rows =
        ExecutarSQL(Format("SELECT INSCRFEDERAL FROM ESTAB WHERE 1 = 1  %0:s ORDER BY INSCRFEDERAL ", condition));
    // An empty result turns the filter off, and ImprimirEstabelecimentos then adds no condition on
    // registrations.
    if (rows.IsEmpty()) FFiltroInscrFederal = false;
    FInscrFederal.clear();
    for (rows.First(); !rows.Eof(); rows.Next()) {
      const std::string digits = RemoveChars(rows["INSCRFEDERAL"].AsString(), ".", "/", "-");
      // The trip through a number drops the leading zeros: "00.012.345/0001-00" becomes
      // "00012345000100" and then "12345000100". The query strips the zeros from its own column to
      // match. An empty registration stays an empty text and skips the conversion.
      FInscrFederal.emplace_back(digits.empty() ? std::string() : FloatToStr(StrToFloat(digits)));
    }
  }

  // Removes every occurrence of the three pieces, one after the other, from its own copy of the
  // text.
  static std::string RemoveChars(std::string text, const char* a, const char* b, const char* c) {
    for (const char* piece : {a, b, c}) text = Replace(text, piece, "");
    return text;
  }

  // --- The establishments

  void ImprimirEstabelecimentos(TEstadoRais& estado) {
    estado.Etapa = "2";
    const int group = StrToIntDef(RepParam("pCodigoGrupoProc"), 0);
    const std::string companies = Trim(RepParam("pCodigoEmpresa"));
    // A blank or unreadable group counts as 0, meaning no group. The companies always pass through
    // the group's list first; when a group and companies are both given, the next line adds the
    // companies as a further condition.
    std::string condition = FilterInterval("r.CodigoEmpresa", EmpresasGrupoCalculo(group, companies));
    if (group != 0 && !companies.empty()) condition += FilterInterval("r.CodigoEmpresa", companies);
    // The chosen registrations have lost their leading zeros; the return keeps them.
    if (FFiltroInscrFederal) {
      condition += FilterInterval("ltrim(r.InscrEstab, '0')", FInscrFederal, ValueKind::Text);
    }
    const std::string contracts = Trim(RepParam("pCodigoFuncContr"));
    // Built once here and used by AbrirVinculos when it opens the links. The establishments' own
    // query does not contain it, so establishments without a chosen contract still come up in the
    // walk.
    estado.FiltroFuncContr = contracts.empty() ? "" : FilterInterval("CodigoFuncContr", contracts);

    std::string sql = kEstablishmentStatement + IntToStr(estado.AnoBase) + "\r\n";
    if (!Trim(condition).empty()) sql += condition + "\r\n";
    // Orders by company, registration and prefix, the parts of EstablishmentKey in the same
    // sequence. Comparing an establishment with the one listed before it is enough to find a page
    // break only because of this order.
    estado.curEstab = ExecutarSQL(sql + "order by 1, 2, 3");
    TDataSet& estab = *estado.curEstab;
    const int total = estab.RecordCount();
    int printed = 0;
    // Empty until an establishment has been listed, so the first one never asks for a new page.
    std::optional<EstablishmentKey> previous;
    for (estab.First(); !estab.Eof(); estab.Next()) {
      // Must come before everything else in the loop: it answers whether there are links, and it
      // loads the rows and column positions that the counting and the printing read.
      estado.SemVinculo = AbrirVinculos(estado);
      const std::string kind = RepParam("pTipoRais");
      // Kind "1" passes over establishments with links and kind "2" those without. With contracts
      // chosen, an establishment that has links but none of those contracts counts as one without.
      if ((kind == kOnlyWithoutLinks && estado.SemVinculo == 0) || (kind == kOnlyWithLinks && estado.SemVinculo == 1)) {
        continue;
      }
      const EstablishmentKey key{estab["CodigoEmpresa"].AsInteger(), estab["InscrEstab"].AsString(),
                                 estab["PrefixoEstab"].AsString()};
      // Compared with the last establishment listed, so that one left out never hides a change.
      if (previous && StartsPage(*previous, key)) SetCSLIsPageEnd(true);
      // Has to precede EscreverEstabelecimento, which publishes the two counts as pv27 and pv28.
      ContarVinculosFaixaSalario(estado, estado.QtdeAte5SM, estado.QtdeAcima5SM);
      EscreverEstabelecimento(estado);
      // Under a contract filter, an establishment where none of the chosen contracts is found
      // prints no section. Without that filter it prints even when it has no links.
      if (estado.SemVinculo == 0 || estado.FiltroFuncContr.empty()) RepPrintSection(kEstablishmentSection);
      // Only after the establishment's section is printed, because the links overwrite most of the
      // same pv values.
      if (estado.SemVinculo == 0) ImprimirVinculo(estado);
      SetValues("pControleCustoEmpresa", IntToStr(key.company));
      previous = key;
      ++printed;
      // A true answer ends the walk. It is asked once for each establishment, after its links, so
      // an establishment that was begun is printed to its end.
      if (RepShowProgress(printed, total)) break;
    }
  }

  // Each setting includes the levels above it, since the same registration or prefix may occur
  // under another company. With a break by registration, moving from company 1 to company 2 starts
  // a page even if the registration is equal, while a change of prefix alone does not.
  bool StartsPage(const EstablishmentKey& before, const EstablishmentKey& now) const {
    const bool company = before.company != now.company && before.company > 0;
    const bool registration = before.registration != now.registration && !before.registration.empty();
    const bool prefix = before.prefix != now.prefix && !before.prefix.empty();
    switch (static_cast<PageBreak>(StrToInt(RepParam("pQuebra")))) {
      case PageBreak::kCompany: return company;
      case PageBreak::kRegistration: return company || registration;
      case PageBreak::kPrefix: return company || registration || prefix;
      default: return false;
    }
  }

  void EscreverEstabelecimento(const TEstadoRais& estado) {
    const TDataSet& r = *estado.curEstab;
    auto text = [&r](const char* column) { return r[column].AsString(); };
    auto trimmed = [&r](const char* column) { return Trim(r[column].AsString()); };
    const int kind = r["TipoInscr"].AsInteger();
    // Registration type 1 is formatted as a CNPJ and type 3 as a CEI. Another type leaves the
    // field blank, as there is no picture for it.
    SetValues("pv1", kind == 1   ? FormatarInscrFederal(TnTipoInscricao::Cnpj, text("InscrEstab"))
                     : kind == 3 ? FormatarInscrFederal(TnTipoInscricao::Cei, text("InscrEstab"))
                                 : "");
    SetValues("pv2", trimmed("PrefixoEstab"));
    SetValues("pv3", trimmed("NomeEstab"));
    SetValues("pv4", IntToStr(estado.AnoBase));
    SetValues("pv5", trimmed("EnderEstab"));
    SetValues("pv6", trimmed("ComplEnder"));
    SetValues("pv7", trimmed("Bairro"));
    SetValues("pv8", text("Cep"));
    // A code or number that the return does not have prints nothing, rather than zeros in its picture.
    auto given = [&r](const char* column) { return r[column].AsInteger() > 0; };
    SetValues("pv9",
              given("CodigoMunicRais") ? nFormatStr("TI(6);AR;ER;MP(99-99999)", r["CodigoMunicRais"].AsInteger()) : "");
    SetValues("pv10", trimmed("NomeMunic"));
    SetValues("pv11", trimmed("SiglaEstado"));
    SetValues("pv12", given("NumeroFone")
                          ? "(" + trimmed("DDDFone") + ") " + FormatFloat("#0000-0000", r["NumeroFone"].AsInteger())
                          : "");
    SetValues("pv13", given("AtivFederal") ? nFormatStr("AL;EL;MP(99.99-9/99)", r["AtivFederal"].AsInteger()) : "");
    SetValues("pv14",
              given("NaturJuridica") ? nFormatStr("TC;AL;EL;FFE;MP(999-9)", r["NaturJuridica"].AsInteger()) : "");
    SetValues("pv15", trimmed("MesDataBase"));
    SetValues("pv16", DescrPorteEmpresa(r["PorteEmp"].AsInteger()));
    const int simples = r["OptanteSimples"].AsInteger();
    // Three outcomes: 1 prints "Sim", 2 prints "Não" and another value stays blank. The meal
    // programme on the next line has only two, where whatever is not 1 prints "Não".
    SetValues("pv17", simples == 1 ? "Sim" : simples == 2 ? "Não" : "");
    SetValues("pv18", r["ParticPAT"].AsInteger() == 1 ? "Sim" : "Não");
    // The order here decides the target: the first share goes to pv19 and the last to pv24.
    const char* shares[] = {"PorcServProp",  "PorcAdmCozinha", "PorcRefConv",
                            "PorcRefTransp", "PorcCestaAlim",  "PorcAlimConv"};
    for (int share = 0; share < 6; ++share) {
      SetValues("pv" + IntToStr(19 + share), FormatFloat("000.00", r[shares[share]].AsFloat()));
    }
    SetValues("pv25", text("Propriet"));
    SetValues("pv26", trimmed("NumeroEnder"));
    // Both counts are 0 for an establishment outside the meal programme, however many links it
    // has.
    SetValues("pv27", IntToStr(estado.QtdeAcima5SM));
    SetValues("pv28", IntToStr(estado.QtdeAte5SM));
    SetValues("pv29",
              r["CEIVincCNPJ"].AsFloat() != 0 ? FormatarInscrFederal(TnTipoInscricao::Cei, text("CEIVincCNPJ")) : "");
    SetValues("pv30", trimmed("EMail"));
    // Pairs of a registration and an amount, in the order of printing. Each pair takes two values
    // in a row from pv31 on: payment 0 fills pv31 and pv32, payment 3 fills pv37 and pv38.
    const char* unions[][2] = {{"InscrFedMensSind", "ValorMensSind"},
                               {"InscrFedContrSind", "ValorContrSind"},
                               {"InscrFedTaxaAssist", "ValorTaxaAssist"},
                               {"InscrFedCustConfed", "ValorCustConfed"}};
    for (int payment = 0; payment < 4; ++payment) {
      SetValues("pv" + IntToStr(31 + 2 * payment),
                FormatarInscrFederal(TnTipoInscricao::Cnpj, text(unions[payment][0])));
      SetValues("pv" + IntToStr(32 + 2 * payment), FormatFloat(kAmountFormat, r[unions[payment][1]].AsFloat()));
    }
    // Cleared first because the links also write pv39, as the end of the first leave. Without
    // this, an establishment with no central union registration would show the date of a link
    // printed earlier.
    SetValues("pv39", "");
    if (r["InscrFedCentralRecolhSind"].AsFloat() > 0) {
      SetValues("pv39", FormatarInscrFederal(TnTipoInscricao::Cnpj, text("InscrFedCentralRecolhSind")));
    }
    SetValues("pv40", r["Sindicalizada"].AsInteger() == 1 ? "Sim" : "Não");
    // The return names only the establishment; the company is named for whoever checks it.
    SetValues("pNomeEmpresa", NomeEmpresa(r["CodigoEmpresa"].AsInteger(), true));
  }

  // --- The links of the current establishment

  // Opens the statement on the first establishment and runs it again for each later one. Answers 1 when the
  // establishment has no link, else 0.
  int AbrirVinculos(TEstadoRais& estado) const {
    const TDataSet& estab = *estado.curEstab;
    // Created once and then reused; the four values below are set again for every establishment.
    if (!estado.pVinculo) estado.pVinculo.emplace();
    TParams& params = *estado.pVinculo;
    params.Set("pAnoBase", YearOf(StrToDate(Trim(RepParam("pAnoBase")))));
    params.Set("pCodigoEmpresa", estab["CodigoEmpresa"].AsInteger());
    params.Set("pInscrEstab", estab["InscrEstab"].AsString());
    params.Set("pPrefixo", estab["PrefixoEstab"].AsString());
    // The order and the contract condition are part of the statement's text, so they are settled
    // at the first opening. Later establishments differ only in the parameters, and RefreshSQL is
    // enough for them.
    if (!estado.curVinculo) {
      // Order 0 sorts by name and any other number by PIS.
      const char* order = StrToInt(RepParam("pOrdenar")) == 0 ? kLinksByName : kLinksByPis;
      const std::string extra = Trim(estado.FiltroFuncContr).empty() ? "" : estado.FiltroFuncContr + "\r\n";
      estado.curVinculo = ExecutarSQL(Format(kLinksStatement, extra, order), params);
    } else {
      RefreshSQL(*estado.curVinculo, params);
    }
    const int answer = estado.curVinculo->RecordCount() < 1 ? 1 : 0;
    // The positions are needed by both ContarVinculosFaixaSalario and EscreverVinculo. Looking the
    // names up here spares a search by name for each field of each link.
    for (int column = 0; column < kLinkColumns; ++column) {
      estado.ix[column] = estado.curVinculo->FieldByName(kLinkColumnNames[column]).Index();
    }
    return answer;
  }

  // Counts the links paid up to five minimum wages and those above, where the establishment takes part in the meal
  // programme, and publishes its number of links.
  void ContarVinculosFaixaSalario(TEstadoRais& estado, int& ate5, int& acima5) const {
    TDataSet& links = *estado.curVinculo;
    links.First();
    const int minimum = links.FieldByName("SalarioMinimo").Index();
    // The counts are references to the fields of the state, which outlive one establishment, so
    // they must start again from zero each time.
    acima5 = 0;
    int rows = 0;
    ate5 = 0;
    const bool pat = (*estado.curEstab)["ParticPAT"].AsInteger() == 1;
    while (!links.Eof()) {
      const double m = links.Fields(minimum).AsFloat();
      // A link without a minimum wage is put in neither band, which also keeps a zero divisor out
      // of the comparison. Outside the meal programme no link is banded.
      if (pat && m > 0) {
        const double s = links.Fields(estado.ix[ixSalarioContr]).AsFloat();
        const double h = links.Fields(estado.ix[ixHorasSem]).AsFloat();
        (AboveFiveMinimumWages(links.Fields(estado.ix[ixTipoSalarioContr]).AsInteger(), s, h, m) ? acima5 : ate5)++;
      }
      ++rows;
      links.Next();
    }
    // Counts every link read, banded or not: an establishment outside the programme with 10 links
    // shows 10 here and 0 in both bands.
    SetValues("pTotVinc", FormatFloat("######0", rows));
  }

  void ImprimirVinculo(TEstadoRais& estado) {
    TDataSet& links = *estado.curVinculo;
    // Starts again from the first row, because the counting has left the result set at its end.
    for (links.First(); !links.Eof(); links.Next()) {
      EscreverVinculo(estado);
      RepPrintSection(kLinkSection);
    }
  }

  // Fills the values of the link under the cursor and prints nothing itself. pv3 is skipped: it
  // belongs to EscreverEstabelecimento, which gives it the establishment's name.
  void EscreverVinculo(TEstadoRais& estado) {
    const TDataSet& links = *estado.curVinculo;
    // The readers below all go through this one, which turns a Col into the position found for the
    // current result. A raw Col passed to Fields would read another column.
    auto field = [&](Col column) { return links.Fields(estado.ix[column]); };
    auto text = [&](Col column) { return field(column).AsString(); };
    auto trimmed = [&](Col column) { return Trim(field(column).AsString()); };
    auto integer = [&](Col column) { return field(column).AsInteger(); };
    // The two money formats are separate on purpose in the calls below: this one uses the print's
    // mask and the next one the plain amount format, so swapping them changes how a field looks.
    auto masked = [&](Col column) { return nFormatStr(estado.MascValor, field(column).AsFloat()); };
    auto amount = [&](Col column) { return FormatFloat(kAmountFormat, field(column).AsFloat()); };
    auto cnpj = [&](Col column) { return FormatarInscrFederal(TnTipoInscricao::Cnpj, text(column)); };
    auto date = [&](Col column, const char* pattern) { return DateOrBlank(field(column).AsDateTime(), pattern); };

    SetValues("pv1", nMaskDoFormatText(kPisPicture, field(ixPisPasep).AsFloat()));
    SetValues("pv2", text(ixNomeEmpreg));
    SetValues("pv4", FormatarInscrFederal(TnTipoInscricao::Cpf, text(ixCPFEmpreg)));
    SetValues("pv5", date(ixDataNasc, "dd/mm/yyyy"));
    SetValues("pv6", DescrDeficiencia(integer(ixDeficFisico)));
    SetValues("pv7", DescrRacaCor(integer(ixRacaCor)));
    SetValues("pv8", integer(ixSexo) == 1 ? "Masculino" : "Feminino");
    SetValues("pv9", text(ixTipoVinculo));
    SetValues("pv10", masked(ixAvisoInden));
    SetValues("pv11", masked(ixRemunJan));
    SetValues("pv12", masked(ixRemunFev));
    SetValues("pv13", masked(ixRemunMar));
    SetValues("pv14", masked(ixRemunAbr));
    // Zeros on the left bring a shorter text to thirteen characters, so that the cut below falls
    // in the right place. "1234500001" becomes "0001234500001" and prints as "00012345-00001".
    estado.CTPSPreenchida = PreencherEsquerda(text(ixCTPSNumeroSerie), kBookletLength, '0');
    SetValues("pv15", Copy(estado.CTPSPreenchida, 1, 8) + "-" + Copy(estado.CTPSPreenchida, 9, 5));
    SetValues("pv16", DescrNacionalidade(integer(ixNacionalidade)));
    // Without a year of arrival the field stays blank and does not show a zero.
    SetValues("pv17", integer(ixAnoChegada) > 0 ? text(ixAnoChegada) : "");
    SetValues("pv18", DescrGrauInstrucao(integer(ixGrauInstr)));
    SetValues("pv19", date(ixDataAdmTransf, "dd/mm/yyyy"));
    SetValues("pv20", trimmed(ixTipoAdmRais));
    SetValues("pv21", integer(ixAlvara) == 1 ? "Sim" : "Não");
    SetValues("pv22", masked(ixRemunMai));
    SetValues("pv23", masked(ixRemunJun));
    SetValues("pv24", masked(ixRemunJul));
    SetValues("pv25", masked(ixRemunAgo));
    SetValues("pv26", masked(ixSalarioContr));
    SetValues("pv27", DescrTipoSalario(integer(ixTipoSalarioContr)));

    SetValues("pv28", text(ixCBO));
    SetValues("pv29", trimmed(ixHorasSem));
    SetValues("pv30", text(ixCodigoDeslig));
    // The month of payment and the amount share one field. The dash between them is printed even
    // when the month is blank.
    SetValues("pv31", trimmed(ixMesAdto13) + " - " + masked(ixAdto13));
    SetValues("pv32", trimmed(ixMesParcelaFinal13) + " - " + masked(ixParcFinal13));
    SetValues("pv33", masked(ixRemunSet));
    SetValues("pv34", masked(ixRemunOut));
    SetValues("pv35", masked(ixRemunNov));
    SetValues("pv36", masked(ixRemunDez));
    SetValues("pv37", trimmed(ixPrimAfast));
    // Leaves show only day and month, while birth, admission and dismissal dates include the year.
    SetValues("pv38", date(ixInicPrimAfast, "dd/mm"));
    SetValues("pv39", date(ixFimPrimAfast, "dd/mm"));
    SetValues("pv40", trimmed(ixSegAfast));
    SetValues("pv41", date(ixInicSegAfast, "dd/mm"));
    SetValues("pv42", date(ixFimSegAfast, "dd/mm"));
    SetValues("pv43", trimmed(ixTercAfast));
    SetValues("pv44", date(ixInicTercAfast, "dd/mm"));
    SetValues("pv45", date(ixFimTercAfast, "dd/mm"));
    SetValues("pv46", trimmed(ixDiasAfast));
    SetValues("pv47", date(ixDataDeslig, "dd/mm/yyyy"));
    SetValues("pv48", amount(ixValorHoraExtInden));
    SetValues("pv49", text(ixMesesHoraExtInden));
    SetValues("pv50", amount(ixValorAcresDataBase));
    SetValues("pv51", text(ixMesesAcresDataBase));
    SetValues("pv52", amount(ixValorOutroAcres));
    SetValues("pv53", text(ixMesesOutroAcres));
    SetValues("pv54", amount(ixValorMultaFGTS));

    SetValues("pv55", cnpj(ixInscrFedMensSind1));
    SetValues("pv56", amount(ixValorMensSind1));
    SetValues("pv57", cnpj(ixInscrFedMensSind2));
    SetValues("pv58", amount(ixValorMensSind2));
    SetValues("pv59", cnpj(ixInscrFedContrSind));
    SetValues("pv60", amount(ixValorContrSind));
    SetValues("pv61", cnpj(ixInscrFedTaxaAssist));
    SetValues("pv62", amount(ixValorTaxaAssist));
    SetValues("pv63", cnpj(ixInscrFedCustConfed));
    SetValues("pv64", amount(ixValorCustConfed));
    SetValues("pv65", text(ixCodigoMunicTrab));
    // Month 0 reads ixHorasTrabJAN and fills pv66, and month 11 reads ixHorasTrabDEZ and fills
    // pv77.
    for (int month = 0; month < 12; ++month) {
      const int minutes = integer(static_cast<Col>(ixHorasTrabJAN + month));
      // The column holds minutes, and the result is shown in whole hours, with ":00" as fixed
      // text. 13230 minutes are 220.5 hours and print "220:00"; one minute more passes the half
      // and prints "221:00".
      SetValues("pv" + IntToStr(66 + month), FormatFloat("000", ArredondarInteiro(minutes / 60.0)) + ":00");
    }
    SetValues("pv78", integer(ixSindicalizado) == 1 ? "Sim" : "Não");
    SetValues("pv79", amount(ixFERIASINDEN));
    SetValues("pv80", PegarNomeValores("CATEGESOCIAL", field(ixCategeSocial).Value()));
    SetValues("pv81", text(ixMatriculaeSocial));
  }

  // A date whose day count is zero or less stands for no date and prints blank, so an open leave
  // or a contract still running shows no invented day.
  static std::string DateOrBlank(TDateTime date, const char* pattern) {
    return date.Days() > 0 ? FormatDateTime(pattern, date) : "";
  }

  // True only while there are registrations to filter by. FInscrFederal may still hold those of an
  // earlier print, so it must be read only under this flag.
  bool FFiltroInscrFederal = false;
  // Registrations as digits without leading zeros, rebuilt by each load and compared as text.
  VariantArray FInscrFederal;
};

}  // namespace

REGISTER_REPORT(TrptRaisListing)
