#include "host/host.h"
#include "host/payrollbaselib/vacation_days.h"
#include "reports/termination-documents/batches/batches.h"
#include "reports/termination-documents/receipt/receipt.h"

namespace {

using termination_receipt::ReceiptKey;

constexpr int kEmployerSection = 8;
constexpr int kEmployeeSection = 9;
constexpr int kContractSection = 10;
constexpr int kCauseSection = 11;
constexpr int kFieldsSection = 12;
constexpr int kSignatureSection = 13;

// The receipt's slots, each printed in the field "C" + its number.
constexpr int kSlotCount = 42;
// Slots whose texts are the descriptions of the free fields, by the parameter that names them.
constexpr std::pair<int, const char*> kDescriptions[] = {
    {19, "pDescricao42"}, {21, "pDescricao43"}, {23, "pDescricao44"}, {25, "pDescricao45"},
    {32, "pDescricao51"}, {34, "pDescricao52"}, {36, "pDescricao53"}};
// Slots that print as amounts, and only when they are not 0.
constexpr int kAmountSlots[] = {0,  2,  4,  6,  7,  9,  10, 12, 13, 14, 15, 17, 18, 20,
                                22, 24, 26, 27, 28, 29, 30, 31, 33, 35, 37, 40, 41};
// Slots that print as they are, without a mask.
constexpr int kPlainSlots[] = {1, 5, 8, 11};
// Slots of the form that the data never fills: they show only their preset.
constexpr int kUnfilledSlots[] = {38, 39};
constexpr int kSalaryDays = 1;
constexpr int kSalaryDaysAgain = 11;
constexpr int kThirteenthTwelfths = 3;
constexpr int kVacationTwelfths = 5;
constexpr int kVacationTwelfthsPaid = 8;
constexpr int kOvertimeHours = 16;
constexpr int kGrossTotal = 27;
constexpr int kDeductionsTotal = 40;
constexpr int kNetTotal = 41;

// Fields of the form by Campo Rescisão: the slot that sums the events of each, from field 29.
constexpr int kFirstField = 29;
constexpr int kLastField = 53;
constexpr int kSlotOfField[] = {0,  2,  4,  6,  7,  9,  10, 12, 13, 14, 15, 17, 18,
                                20, 22, 24, 26, -1, 28, 29, 30, 31, 33, 35, 37};
constexpr int kOvertimeField = 40;
constexpr int kVacationField = 32;

// Event codes of the stored totals.
constexpr int kNetEvent = 5020;
constexpr int kEarningsEvent = 5021;
constexpr int kAdvantagesEvent = 5022;
constexpr int kDeductionsEvent = 5023;

// Structures whose reference is the twelfths of the 13th salary, and those of the proportional vacation.
constexpr std::string_view kThirteenthStructures[] = {"05.12.01.01", "05.12.07.01", "04.01.01.01",
                                                      "04.01.07.01", "04.02.01.01", "04.02.07.01"};
constexpr std::string_view kVacationStructures[] = {"05.13.01.01", "05.13.07.01"};
// Structures of a maternity leave's 13th salary, which the social security pays.
constexpr std::string_view kMaternityStructures[] = {"05.15.01.01", "05.15.07.01", "04.05.01.01", "04.05.07.01"};

// Campo Rescisão of events that the termination does not show: none, or not even on its statement.
constexpr int kFieldNone = 0;
constexpr int kFieldNotShown = 1;

bool OneOf(std::string_view text, std::span<const std::string_view> items) {
  return std::ranges::find(items, text) != items.end();
}

// The termination receipt: each event adds into the numbered field that its Campo Rescisão names.
class TrptTerminationReceipt final : public TkolBaseDll {
 public:
  explicit TrptTerminationReceipt(TkolReport& report) : TkolBaseDll(report) {
    termination_batches::PutAwayBatchSwitch(*this, termination_batches::BatchSwitch::kLocked);
  }
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    copies_ = termination_receipt::Copies(*this);
    for (const auto& [slot, parameter] : kDescriptions) descriptions_[slot] = RepParam(parameter);
    termination_receipt::WalkReceipts(*this, {.open = [this](const ReceiptKey& key) { OpenReceipt(key); },
                                              .row = [this] { AddRow(); },
                                              .print = [this](const ReceiptKey& key) { PrintReceipt(key); }});
  }

 private:
  void OpenReceipt(const ReceiptKey& key) {
    SetValues("pNomeMae", mother_.Of(key.company, key.contract));
    slots_.fill(0);
    // A query without the salary balance's days has the days worked.
    const TField days = DataSet().FindField("DiasSaldoSalario") ? Column("DiasSaldoSalario") : Column("DiasTrab");
    slots_[kSalaryDays] = slots_[kSalaryDaysAgain] = days.AsInteger();
    SetValues("pCodigoSaque", termination_receipt::WithdrawalCode(Column("CodigoSaque").AsInteger()));
    slots_[kVacationTwelfthsPaid] = Column("AvosFeriasProp").AsInteger();
    maternity_twelfths_ = 0;
    key_ = key;
  }

  void AddRow() {
    const int type = Column("TipoEvento").AsInteger();
    const int field = Column("CampoRescisao").AsInteger();
    const int event = Column("CodigoEvento").AsInteger();
    const std::string structure = Column("CodigoEstrut").AsString();
    const double value = Column("ValorEvento").AsFloat();
    const double reference = Column("ReferEvento").AsFloat();
    WarnIfNotShown(type, field, event);

    if (OneOf(structure, kMaternityStructures)) {
      if (maternity_twelfths_ <= 0) {
        maternity_twelfths_ = AvosLicMat(key_.company, key_.contract, Column("DATARESC").AsDateTime());
      }
    } else if (OneOf(structure, kThirteenthStructures) && slots_[kThirteenthTwelfths] <= 0) {
      slots_[kThirteenthTwelfths] = reference;
    }

    if (field == kOvertimeField) slots_[kOvertimeHours] += reference;
    if (field == kVacationField && OneOf(structure, kVacationStructures) && slots_[kVacationTwelfths] <= 0) {
      slots_[kVacationTwelfths] = reference;
    }
    if (field >= kFirstField && field <= kLastField && kSlotOfField[field - kFirstField] >= 0) {
      slots_[kSlotOfField[field - kFirstField]] += value;
    }

    if (event == kEarningsEvent || event == kAdvantagesEvent) slots_[kGrossTotal] += value;
    if (event == kDeductionsEvent) slots_[kDeductionsTotal] += value;
    if (event == kNetEvent) slots_[kNetTotal] += value;
  }

  // An earning or deduction that no field shows is a setting to mend.
  void WarnIfNotShown(int type, int field, int event) const {
    if (type < 1 || type > 3 || (field != kFieldNone && field != kFieldNotShown)) return;
    MsgMensagem(TMsgKind::kWarning, "O Evento " + IntToStr(event) + " não é demonstrado na rescisão" +
                                        (field == kFieldNotShown ? " e demonstrativo rescisão" : "") +
                                        ". Para demonstrar o evento, configure o Campo Rescisão no cadastro de "
                                        "Eventos.");
  }

  void PrintReceipt(const ReceiptKey& key) {
    for (int copy = 1; copy <= copies_; ++copy) {
      RepPrintSection(kEmployerSection);
      RepPrintSection(kEmployeeSection);
      RepPrintSection(kContractSection);
      SetValues("pPercValor",
                termination_receipt::PensionPercentage(key.company, key.contract, termination_receipt::FlagAs::kText));
      RepPrintSection(kCauseSection);
      PresetFields();
      WriteFields();
      RepPrintSection(kFieldsSection);
      RepPrintSection(kSignatureSection);
      SetCSLIsPageEnd(true);
    }
    maternity_twelfths_ = 0;
  }

  static std::string FieldName(int slot) { return "C" + IntToStr(slot); }

  // "0,00" in the amount fields when zeros are listed; otherwise every field starts blank.
  void PresetFields() const {
    if (Trim(RepParam("pListarZerados")) == "0") {
      for (int slot : kAmountSlots) SetValues(FieldName(slot), "0,00");
      for (int slot : kUnfilledSlots) SetValues(FieldName(slot), "0,00");
    } else {
      for (int slot = 0; slot < kSlotCount; ++slot) SetValues(FieldName(slot), " ");
    }
  }

  void WriteFields() const {
    for (int slot : kAmountSlots) {
      if (slots_[slot] != 0) SetValues(FieldName(slot), nFormatStr(kAmountMask, slots_[slot]));
    }
    for (int slot : kPlainSlots) SetValues(FieldName(slot), FloatToStr(slots_[slot]));
    for (const auto& [slot, parameter] : kDescriptions) SetValues(FieldName(slot), descriptions_.at(slot));
    SetValues(FieldName(kOvertimeHours), nFormatStr(kDurationMask, slots_[kOvertimeHours]));
    SetValues(FieldName(kThirteenthTwelfths), FloatToStr(slots_[kThirteenthTwelfths] + maternity_twelfths_));
  }

  int copies_ = 1;
  std::map<int, std::string> descriptions_;
  std::array<double, kSlotCount> slots_{};
  double maternity_twelfths_ = 0;
  ReceiptKey key_;
  termination_receipt::MotherName mother_;
};

}  // namespace

REGISTER_REPORT(TrptTerminationReceipt)
