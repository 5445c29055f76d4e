/*
 * Prints one form per employee row of the main data set, or two when two copies are asked for.
 * Before the first row, ImprimirInterno sets what holds for the whole print: the bank's name, the
 * labels and the stamp's mode, width and escape sequences. FillForm then turns the current row
 * into named values, which the layout section picks up when it is printed, so the values must be
 * set before that section's call. The same data goes out in several shapes (plain, spaced, doubly
 * spaced, separated), each under its own value name. On the parameter screen, separate code offers
 * the printer profiles and enables the fields that depend on the stamp.
 */
#include "host/host.h"
#include "host/payrollbaselib/company_name.h"
#include "host/reportlib/printer_escapes.h"
#include "reports/termination-documents/rptUnemploymentInsuranceForm/months_worked.h"

namespace {

// Section numbers passed to RepPrintSection; they must agree with the layout's own numbering.
constexpr int kForm = 8;
constexpr int kSecondCopyFooter = 9;

// pRodape: the employee's labels show on the form; "3" also prints the employee's second copy.
constexpr int kWithLabels = 1;
// Compared as exact text, whereas kWithLabels is compared as a number after trimming.
constexpr char kTwoCopies[] = "3";

// The cut that TextoCompac applies when no condensed width is given, that is, when
// condensed_width_ is 0.
constexpr int kUncondensedCut = 37;
constexpr int kCentsRounding = 100;

// Enabled together, and only in condensed mode; SetUpStamp switches "InscrFed" and "Carimbo" the
// opposite way, so the two kinds of stamp never show at once.
constexpr const char* kCondensedObjects[] = {"InscrFedCompac",        "NomeEmpCompac",          "NomeEmpCompac2",
                                             "EnderecoEmpresaCompac", "EnderecoEmpresaCompac2", "BairroEmpresaCompac",
                                             "MunicipioEmpresaCompac"};

// The shapes of a value on the form's rows of boxes.
std::string Boxes(std::string_view text) { return InsereEspaco(text); }
// The letters of a name that the form has boxes for.
constexpr int kNameLetters = 40;
// The second pass works on the output of the first, which spreads the characters wider than Boxes
// does.
std::string Boxes2(std::string_view text) { return InsereEspaco(InsereEspaco(text)); }
std::string Digits(std::string_view text) { return ExcluiSimb(text, SymbolMode::Number); }
std::string Plain(std::string_view text) { return ExcluiSimb(text, SymbolMode::Text); }
// Pads on the left: 7 gives "07". A number of three digits or more is not meant to come here, as
// the boxes count on two.
std::string TwoDigits(int number) { return PreencherEsquerda(std::to_string(number), 2, '0'); }
// The amount as a whole number of cents, without separators. It is rounded after the
// multiplication, so a binary fraction such as 1234.56 does not lose a cent; 1234.5 gives
// "123450". The mask keeps at least three digits: 0.05 gives "005".
std::string Cents(double amount) {
  return Digits(Trim(FormatFloat("000", static_cast<double>(Round(amount * kCentsRounding)))));
}
std::string WithCommas(double amount) { return FormatFloat("###,###,###,##0.00", amount); }

// "ddmmyy" of a date.
std::string ShortDate(TDateTime date, std::string_view between = "") {
  // 5 March 2024 gives "050324", and with three blanks as `between` it gives "05   03   24".
  return TwoDigits(DayOf(date)) + std::string(between) + TwoDigits(MonthOf(date)) + std::string(between) +
         RightStr(std::to_string(YearOf(date)), 2);
}

// Converts twice with different defaults: text that is no number gives 0 and then 1, which differ,
// while a real "0" gives 0 both times. For "12A" the answer is false and `value` is 0; for blank
// text `value` is left as the caller had it, so callers initialise it.
bool IsInteger(std::string_view text, int& value) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return false;
  value = StrToIntDef(trimmed, 0);
  return StrToIntDef(trimmed, 1) == value;
}

// Fills the unemployment-insurance request of each dismissed employee, on the preprinted form's rows of boxes, with
// the employer's stamp from the layout or in the condensed print of a printer profile.
class TrptUnemploymentInsuranceForm final : public TkolBaseDll {
 public:
  // A failure while building the list of profiles is swallowed here, so that the report can still
  // be created and printed without one.
  explicit TrptUnemploymentInsuranceForm(TkolReport& report) : TkolBaseDll(report) {
    try {
      OfferPrinterProfiles();
    } catch (const std::exception&) {
      // The choice offers what was built so far.
    }
  }
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void DoParamEnter(TkevParamItem& /*item*/) override {}
  void DoParamExit(TkevParamItem& /*item*/) override {}

  // Only pCarimbo is named because its rule also settles pQtdeCaracterecCompac, the field that the
  // pImpressora rule governs.
  void DepoisConfigurar() override { ApplyChangeRules({"pCarimbo"}); }
  // The condensed width depends on two conditions, a stamp ("S") and a profile above 0, where 0 is
  // "Nenhum". A change in either field therefore has to work out the state again.
  void DoParamChange(TkevParamItem& item) override {
    try {
      if (item.Is("pCarimbo")) {
        const bool stamp = EditorValue("pCarimbo") == "S";
        Params().EdEnabledField("pImpressora", stamp);
        Params().EdRequiredField("pImpressora", stamp);
        Params().EdEnabledField("pQtdeCaracterecCompac", stamp && StrToIntDef(EditorValue("pImpressora"), 0) > 0);
      } else if (item.Is("pImpressora")) {
        Params().EdEnabledField("pQtdeCaracterecCompac",
                                RepParam("pCarimbo") == "S" && StrToIntDef(EditorValue("pImpressora"), 0) > 0);
      }
    } catch (const std::exception&) {
      // The screen goes on as it was.
    }
  }

  // An empty data set returns before any setup. SetUpStamp must run before the loop, since
  // FillForm reads the mode, width and sequences that it stores. One MonthsWorked serves all the
  // rows.
  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    rows.First();
    const int total = rows.RecordCount();
    if (rows.IsEmpty()) return;
    SetBankName();
    // Both "1" and "3" turn the labels on; they are set once, as the choice does not vary by
    // employee.
    const bool labels = StrToIntDef(Trim(RepParam("pRodape")), 0) == kWithLabels || RepParam("pRodape") == kTwoCopies;
    for (const char* label : {"EtqPISFunc", "EtqNomeFunc", "NomeEmpresa"}) LabelByName(label).SetEnabled(labels);
    SetUpStamp();
    MonthsWorked months_worked;
    int pages = 0;
    for (; !rows.Eof(); rows.Next()) {
      // With "3" the passes are 0 and 1; otherwise the loop starts at 1 and prints a single form.
      // Pass 1 is thus the last one in both cases, and the footer needs the extra test on pRodape
      // to stay off single copies.
      for (int pass = RepParam("pRodape") == kTwoCopies ? 0 : 1; pass < 2; ++pass) {
        FillForm(months_worked);
        RepPrintSection(kForm);
        if (RepParam("pRodape") == kTwoCopies && pass == 1) RepPrintSection(kSecondCopyFooter);
        RepEndOfPage(true);
        ++pages;
      }
      // Tested after the passes of a row, so stopping here never separates an employee's two
      // copies.
      if (RepShowProgress(pages, total)) break;
    }
  }

 private:
  // Prefers what the editor on the screen holds now; without an editor, the parameter's value is
  // used.
  std::string EditorValue(const char* name) const {
    TnFraControle* editor = Params().EdFindFieldControl(name);
    return editor == nullptr ? RepParam(name) : editor->GetAsString();
  }

  // The profiles of the preview, numbered from 1 in their order; "Arquivo" writes to a file and is not offered. A
  // profile chosen on the screen stays chosen in the print.
  void OfferPrinterProfiles() const {
    // Without this parameter there is nothing to offer, and the stored profiles are not even
    // loaded.
    TkevParamItem* printer = ParamUnCheck("pImpressora");
    if (printer == nullptr) return;
    TkolPreview& preview = ReportPreview();
    preview.DoLoadScapes();
    // With no stored profile the defaults are created and saved at once, so later loads find the
    // same list.
    if (preview.Scapes().GetGount() == 0) {
      preview.Scapes().InitDefault();
      preview.DoSaveScapes();
    }
    const std::string chosen = Trim(printer->GetAsString());
    std::vector<TnEditorItem> items{{.value = "0", .caption = "Nenhum"}};
    // The value is the place in the full list, not in the offered one. If "Arquivo" is second of
    // three, the values offered are 1 and 3. Numbering the offered items instead would make saved
    // choices point to other profiles.
    for (int i = 0; i < preview.Scapes().GetGount(); ++i) {
      const std::string name = preview.Scapes().GetScapesItem(i).GetScapesData(kScapesName);
      if (name != "Arquivo") items.push_back({.value = std::to_string(i + 1), .caption = name});
    }
    // A saved choice that is no longer in the list falls back to "0". The items are replaced first
    // and the value set afterwards, so that the value refers to the new list.
    bool offered = false;
    for (const TnEditorItem& item : items) offered = offered || item.value == chosen;
    if (TnFraControle* editor = printer->Editor()) editor->items = items;
    printer->SetAsString(offered ? chosen : "0");
  }

  // When the code is blank or the query finds no row, pNomeBanco keeps the value it had.
  void SetBankName() const {
    const std::string bank = Trim(RepParam("pCodigoBanco"));
    if (bank.empty()) return;
    TDataSet name = ExecutarSQL("Banco01", {Param("pCodigoBanco").GetAsInteger()});
    if (!name.IsEmpty()) SetValues("pNomeBanco", name["NomeBanco"].AsString());
  }

  // Settles one of three modes. "S" with profile 2 gives the condensed stamp, "S" with profile 0
  // gives the layout's own stamp, and anything but "S" gives neither.
  void SetUpStamp() {
    const bool stamp = RepParam("pCarimbo") == "S";
    try {
      condensed_ = stamp && StrToIntDef(Trim(RepParam("pImpressora")), 0) > 0;
    } catch (const std::exception&) {
      condensed_ = false;
    }
    for (const char* object : kCondensedObjects) LabelByName(object).SetEnabled(condensed_);
    for (const char* object : {"InscrFed", "Carimbo"}) LabelByName(object).SetEnabled(stamp && !condensed_);
    // The sequences are loaded for either kind of stamp; only the condensed texts use them.
    if (stamp) CarregarScapes();
    // Blank or non-numeric text gives 0, which means "no width": TwoLines then does not split and
    // TextoCompac uses its fixed cut.
    condensed_width_ = StrToIntDef(Trim(RepParam("pQtdeCaracterecCompac")), 0);
  }

  // Clears both sequences first, so each early return leaves the texts without any. The profile is
  // looked up by the caption shown in the editor, not by its number, so the captions must match
  // the profile names.
  void CarregarScapes() {
    escape_start_.clear();
    escape_end_.clear();
    try {
      if (RepParam("pImpressora") == "0") return;
      TnFraControle* editor = Params().EdFindFieldControl("pImpressora");
      if (editor == nullptr) return;
      TkolScapesList& profiles = ReportPreview().Scapes();
      const int found = profiles.Find(editor->GetDisplayText());
      if (found < 0) return;
      escape_start_ = profiles.GetScapesItem(found).GetScapesData(kScapesCondensedStart);
      escape_end_ = profiles.GetScapesItem(found).GetScapesData(kScapesCondensedEnd) + ".";
    } catch (const std::exception&) {
      // The texts go without sequences.
    }
  }

  // The cut applies to the text alone, before the sequences go around it; cutting afterwards could
  // drop the end sequence. Empty text gets no sequences at all, so an unused second line stays
  // truly empty.
  std::string TextoCompac(std::string_view text) const {
    if (text.empty()) return "";
    return escape_start_ + LeftStr(text, condensed_width_ == 0 ? kUncondensedCut : condensed_width_) + escape_end_;
  }

  // The text in two lines of the condensed width; the second is empty when it fits in one, or when there is no width.
  std::pair<std::string, std::string> TwoLines(std::string_view text) const {
    // Without a width the whole text is the first line, which TextoCompac later cuts to 37
    // characters. With a width, whatever wraps beyond the second line is dropped.
    if (condensed_width_ == 0) return {std::string(text), ""};
    const std::vector<std::string> lines = StrToStrArray(WordWrapString(text, condensed_width_), kLineBreak);
    return {lines.empty() ? "" : lines[0], lines.size() > 1 ? lines[1] : ""};
  }

  std::string Text(const char* column) const { return Column(column).AsString(); }

  // Works on the data set's current row and runs again for each copy. Being const, it changes only
  // the report's values, not the stamp's settings.
  void FillForm(MonthsWorked& months_worked) const {
    FillMother();
    // Cut after spacing, hence twice the number of letters: each one takes its own position and a
    // blank.
    SetValues("pNomeFunc", LeftStr(Boxes(Plain(Text("NomeFunc"))), 2 * kNameLetters));
    SetValues("pEndereco",
              LeftStr(Boxes(Plain(Text("LogradFunc") + " " + Text("EnderFunc") + " " + Text("NumeroEnder") + " " +
                                  Text("BairroFunc") + " " + Text("NomeMunic"))),
                      170));
    const std::string cbo = Text("Cbo");
    SetValues("pCbo", Boxes(cbo));
    if (!RepParam("pCBOSemDig").empty()) SetValues("pCBOSemDig", Boxes(LeftStr(cbo, 5)));
    // Copy counts from 1, so for "252105" this is the final "5", which the five-character cut
    // leaves out.
    SetValues("pCBODigito", Boxes(Copy(cbo, 6, 1)));
    const std::string cep = Digits(Text("CepFunc"));
    SetValues("pCepFunc", Boxes(cep));
    // Splits an eight-digit code into five and three: "01310100" gives "01310" and "100".
    SetValues("pCepIni", Boxes(LeftStr(cep, 5)));
    SetValues("pCepFim", Boxes(Copy(cep, 6, 3)));
    SetValues("pNumeroFone", PhonePart("DDDFone") + " " + PhonePart("NumeroFone"));
    // The form's value is one below the stored one: 1 gives 0 and 2 gives 1.
    SetValues("pTipoInscr", Column("TipoInscr").AsInteger() - 1);
    const std::string registration = Text("InscrFederal");
    SetValues("pInscrFederalEspaco", Boxes(Digits(registration)));
    if (condensed_) FillCondensedStamp();
    SetValues("pInscrFederal", Digits(registration));
    SetValues("pInscrFederalFormat", registration);
    SetValues("pInscrFederalFormatEsp", Boxes(registration));
    SetValues("pPisFunc", Digits(Text("PISFunc")));
    SetValues("pPisFuncEspaco", Boxes(Digits(Text("PISFunc"))));
    SetValues("pPisFuncFormat", Text("PISFunc"));
    const bool no_cpf = Column("CPFFunc").IsNull();
    SetValues("pCpf", no_cpf ? "" : Boxes(Digits(Text("CPFFunc"))));
    SetValues("pCpfFormat", no_cpf ? "" : Text("CPFFunc"));
    // Takes the first five digits, then pads: "4711302" gives "47113" and "123" gives "00123".
    SetValues("pCodigoAtiv", Boxes(PreencherEsquerda(LeftStr(Digits(Text("CodigoAtivFederal")), 5), 5, '0')));
    FillWorkBooklet();
    SetValues("pSexo", Column("Sexo").AsInteger());
    // Levels above 9 are shown as 9.
    SetValues("pGrauInstr", std::min(Column("GrauInstr").AsInteger(), 9));
    SetValues("pHorasTrab", Boxes(std::to_string(Column("CargaHorSemanal").AsInteger())));
    FillDates();
    FillSalaries();
    // Only a stored 1 gives "1"; every other value gives "2".
    SetValues("pRecebSal", Column("RemunUlt6Meses").AsInteger() == 1 ? "1" : "2");
    FillBank();
    const TDateTime admission = Column("DataAdm").AsDateTime();
    const TDateTime dismissal = Column("DataDem").AsDateTime();
    const int notice_days = Column("DiasAvInden").AsInteger();
    // The service is taken to end after the paid notice: a dismissal on 10 March with 30 days
    // counts up to 9 April.
    const int months = months_worked.Count(Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger(),
                                           admission, IncDay(dismissal, notice_days));
    SetValues("pQtdeMesesTrab", Boxes(PreencherEsquerda(std::to_string(months), 2, '0')));
    SetValues("pAvisoPrevLegenda", notice_days > 0 ? "Sim" : "Não");
    SetValues("pAvisoPrev", notice_days > 0 ? "1" : "2");
    SetValues("pCargaHoraSemanal", ConverteMinutoEmHoraStr(Column("CargaHorSemanal").AsInteger(), "%hh:%mm"));
    SetValues("pNomeEmpresa", NomeEmpresa(Column("CodigoEmpresa").AsInteger(), false));
    // The date beside the town is the dismissal's, not the day of printing.
    SetValues("pLocalData", Text("NomeMunicEstab") + ",   " + TwoDigits(DayOf(dismissal)) + "  " +
                                TwoDigits(MonthOf(dismissal)) + "  " + std::to_string(YearOf(dismissal)));
    SetRepresentative();
  }

  // Cleared first, so that an employee without a matching row does not inherit the name from the
  // form before. If several rows have Sexo 2, the last one stays.
  void FillMother() const {
    SetValues("pNomeMae", "");
    TDataSet parents =
        ExecutarSQL("Dependente03", {Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger()});
    for (const TDataSet& parent : parents.Rows()) {
      if (parent["Sexo"].AsInteger() == 2) {
        SetValues("pNomeMae", Boxes(LeftStr(Plain(parent["NomeDepend"].AsString()), kNameLetters)));
      }
    }
  }

  // Read as a number, so leading zeros are lost and 0 counts as absent, giving an empty part.
  std::string PhonePart(const char* column) const {
    const int number = Column(column).AsInteger();
    return number == 0 ? "" : Boxes(Plain(Trim(std::to_string(number))));
  }

  // The cuts fit a series of five characters. For "00123", pSerieCTPS takes "0123" and pSerieCTPS3
  // takes "123". A series with letters, or one equal to zero, is cut from the left and filled with
  // blanks instead: "12A" gives "12A " in four places.
  void FillWorkBooklet() const {
    const std::string number = Text("NumeroCTPS");
    const std::string series = Text("SerieCTPS");
    const std::string state = Text("SiglaEstadoCTPS");
    int series_number = 0;
    const bool numeric = IsInteger(series, series_number);
    const bool nonzero = numeric && series_number != 0;
    SetValues("pNumeroCTPS", Boxes(PreencherEsquerda(number, 8, '0')));
    SetValues("pNumeroCTPS7", Boxes(PreencherEsquerda(LeftStr(number, 7), 7, '0')));
    SetValues("pSerieCTPS", Boxes(nonzero ? PreencherEsquerda(Copy(series, 2, 4), 4, '0')
                                          : PreencherDireita(LeftStr(series, 4), 4, ' ')));
    SetValues("pSerieCTPS5", Boxes(PreencherDireita(series, 5, ' ')));
    SetValues("pSerieCTPS3", Boxes(nonzero ? PreencherEsquerda(Copy(series, 3, 3), 3, '0')
                                           : PreencherDireita(LeftStr(series, 3), 3, ' ')));
    SetValues("pSiglaEstadoCTPS", Boxes(state));
    const std::string padded = PreencherEsquerda(number, 8, '0');
    std::string line;
    // How much of the series goes in depends on the length of the unpadded number. With series
    // "00123", "12345" gives "00012345" and "00123"; "1234" gives "00001234", "012" and "3"; "123"
    // gives "00000123" and "123". A series of zeros takes these numeric branches too, as the test
    // here is on `numeric`, not `nonzero`.
    if (!numeric) {
      line = padded + PreencherDireita(LeftStr(series, 3), 3, ' ') + Copy(series, 4, 1) + state;
    } else if (Length(number) >= 5) {
      line = padded + series + state;
    } else if (Length(number) == 4) {
      line = padded + PreencherEsquerda(Copy(series, 2, 3), 3, '0') + Copy(series, 5, 1) + state;
    } else {
      line = padded + PreencherEsquerda(Copy(series, 3, 3), 3, '0') + Copy(series, 6, 1) + state;
    }
    SetValues("pCTPS", Boxes(line));
  }

  // Each date goes out in three shapes; adding a date means adding a row with its column and three
  // value names.
  void FillDates() const {
    struct DateFields {
      const char* column;
      const char* boxes;
      const char* separated;
      const char* doubled;
    };
    static constexpr DateFields kDates[] = {{"DataAdm", "pDataAdm", "pDataAdmSep", "pDataAdm2Espaco"},
                                            {"DataNasc", "pDataNasc", "pDataNascSep", "pDataNasc2Espaco"},
                                            {"DataDem", "pDataDem", "pDataDemSep", "pDataDem2Espaco"}};
    for (const DateFields& fields : kDates) {
      const TDateTime date = Column(fields.column).AsDateTime();
      SetValues(fields.boxes, Boxes(ShortDate(date)));
      SetValues(fields.separated, Boxes(ShortDate(date, "   ")));
      SetValues(fields.doubled, Boxes2(ShortDate(date)));
    }
  }

  // The total adds the salaries as stored and is rounded only when it is written: three of 100.004
  // add up to 300.012 and print as "30001".
  void FillSalaries() const {
    struct SalaryFields {
      const char* column;
      const char* cents;
      const char* boxes;
      const char* doubled;
      const char* with_commas;
    };
    static constexpr SalaryFields kSalaries[] = {
        {"RemunSegDesempAnt", "pDesempAnt", "pDesempAntEspaco", "pDesempAnt2Espaco", "pDesempAntVirgEsp"},
        {"RemunSegDesempPen", "pDesempPen", "pDesempPenEspaco", "pDesempPen2Espaco", "pDesempPenVirgEsp"},
        {"RemunSegDesempUlt", "pDesempUlt", "pDesempUltEspaco", "pDesempUlt2Espaco", "pDesempUltVirgEsp"}};
    double total = 0;
    for (const SalaryFields& fields : kSalaries) {
      const double salary = Column(fields.column).AsFloat();
      total += salary;
      SetValues(fields.boxes, Boxes(Cents(salary)));
      SetValues(fields.cents, Cents(salary));
      SetValues(fields.doubled, Boxes2(Cents(salary)));
      SetValues(fields.with_commas, Boxes(WithCommas(salary)));
    }
    SetValues("pTotalSalEspaco", Boxes(Cents(total)));
    SetValues("pTotalSal", Cents(total));
    SetValues("pTotalSal2Espaco", Boxes2(Cents(total)));
    SetValues("pTotalSalVirgula", WithCommas(total));
    SetValues("pTotalSalVirgEsp", Boxes(WithCommas(total)));
    // The boxes of the three salaries are headed by their months: Mes3 the month before the dismissal.
    const TDateTime month = StartOfTheMonth(Column("DataDem").AsDateTime());
    // The offset i - 4 gives -1, -2 and -3 months. For a dismissal in February the captions are
    // Mes3 "01", Mes2 "12" and Mes1 "11", so the year's turn needs no special case.
    for (int i = 3; i >= 1; --i) {
      RepObjCaption("Mes" + std::to_string(i), Boxes(TwoDigits(MonthOf(IncMonth(month, i - 4)))));
    }
  }

  // Bank and agency are shown together or not at all. Agency "123" with digit "4" becomes "0123
  // 4"; if either code is blank, all the values are emptied.
  void FillBank() const {
    const std::string bank = Trim(RepParam("pCodigoBanco")).empty() ? "" : RepParam("pCodigoBanco");
    const std::string agency =
        Trim(RepParam("pNumeroAgencia")).empty()
            ? ""
            : PreencherEsquerda(RepParam("pNumeroAgencia"), 4, '0') + " " + RepParam("pDigitoAgencia");
    const bool both = !Trim(bank).empty() && !Trim(agency).empty();
    SetValues("pBancoAgencia", both ? Boxes(bank + agency) : "");
    SetValues("pBancoAgencia2Espaco", both ? Boxes2(bank + agency) : "");
    SetValues("pBancoAgencia3Espaco", both ? Boxes(bank + "  " + agency) : "");
    SetValues("pBancoAgenciaSep", both ? bank + "    " + agency : "");
    SetValues("pBancoAgenciaSemAgencia", both ? bank + "    " + agency : "");
  }

  // Cleared before the tests, so a row whose establishment has no name does not show the previous
  // one's.
  void SetRepresentative() const {
    SetValues("pNomePreposto", "");
    if (Trim(RepParam("pImpPreposto")) != "1") return;
    const Variant name =
        PegarValorCampo("CFGESTABPYX", "NOMEPREPOSTO",
                        " CODIGOEMPRESA = " + Text("CODIGOEMPRESA") + " and CODIGOESTAB = " + Text("CODIGOESTAB"));
    if (!name.IsNull()) SetValues("pNomePreposto", name.AsString());
  }

  // Called only in condensed mode. Company name and address may take two lines; the other texts
  // have one and are simply cut.
  void FillCondensedStamp() const {
    const std::string company = PegarNomeEmpresa(Column("CodigoEmpresa").AsInteger());
    const auto [name1, name2] = TwoLines(company);
    SetValues("pNomeEmpCompac", TextoCompac(name1));
    SetValues("pNomeEmpCompac2", TextoCompac(name2));
    const auto [address1, address2] =
        TwoLines(Text("DescrTipoLograd") + " " + Text("EnderEstab") + ", " + Text("NumeroEstab"));
    SetValues("pEnderecoEmpresaCompac", TextoCompac(address1));
    SetValues("pEnderecoEmpresaCompac2", TextoCompac(address2));
    SetValues("pBairroEmpresaCompac", TextoCompac(Text("BairroEstab") + " " + Text("CepEstab")));
    SetValues("pMunicipioEmpresaCompac", TextoCompac(Text("NomeMunicEstab") + " - " + Text("SiglaEstadoEstab")));
    const std::string registration = Text("InscrFederal");
    // Digits and Boxes run inside TextoCompac, on the bare text; applied outside, they would alter
    // the escape sequences as well.
    SetValues("pInscrFederalCompac", TextoCompac(Digits(registration)));
    SetValues("pInscrFederalEspacoCompac", TextoCompac(Boxes(Digits(registration))));
    SetValues("pInscrFederalFormatCompac", TextoCompac(registration));
    SetValues("pInscrFederalFormatEspCompac", TextoCompac(Boxes(registration)));
  }

  // A company that is not found, or has no name, gives an empty text, which TextoCompac then
  // leaves without sequences.
  static std::string PegarNomeEmpresa(int company) {
    const Variant name = PegarValorCampo("EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = " + std::to_string(company));
    return name.IsNull() ? "" : name.AsString();
  }

  // These four are written by SetUpStamp and CarregarScapes before the first row and only read
  // while the forms are filled.
  bool condensed_ = false;
  int condensed_width_ = 0;
  std::string escape_start_;
  std::string escape_end_;
};

}  // namespace

REGISTER_REPORT(TrptUnemploymentInsuranceForm)
