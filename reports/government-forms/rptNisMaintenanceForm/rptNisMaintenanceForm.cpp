/*
 * Fills the kind boxes and the witness fields of a NIS form built on the shared NisForm.
 * PrepareForms stores the witness choice in a flag that FillForm reads, so it has to run first.
 * Apart from printing, a change of that choice switches the witness editors on or off.
 */
#include "reports/government-forms/nis-forms/nis_form.h"

namespace {

constexpr int kMaintenanceKinds = 7;  // A1 to A7
constexpr std::string_view kHandwritingLine = "____________________________";
// Paired by index with kWitnessFields, whose size bounds the loop in FillForm: keep both in the
// same order and length.
constexpr std::string_view kWitnessEditors[] = {"pT1Nome", "pT1RG", "pT1CPF", "pT2Nome", "pT2RG", "pT2CPF"};
constexpr std::string_view kWitnessFields[] = {"pTestNome1", "pTestRG1", "pTestCPF1",
                                               "pTestNome2", "pTestRG2", "pTestCPF2"};

// The form that brings a worker's NIS (PIS) registration up to date, with its kind and two witnesses.
class TrptNisMaintenanceForm final : public NisForm {
 public:
  using NisForm::NisForm;
  std::string Versao() const override { return "[versao: 1.1.89.0]"; }

  // The witnesses are typed only when the user says so.
  void DepoisConfigurar() override { ApplyChangeRules({"pTestemunhas"}); }
  void DoParamChange(TkevParamItem& item) override {
    if (!item.Is("pTestemunhas")) return;
    TnFraControle* editor = item.Editor();
    // Without an editor the choice counts as no, which disables the witness editors.
    const bool typed = editor != nullptr && Trim(editor->GetAsString()) == "1";
    for (std::string_view name : kWitnessEditors) Params().EdEnabledField(name, typed);
  }

 private:
  bool HasMailboxAndPhone() const override { return false; }

  void PrepareForms() override {
    const std::string kind = Trim(Param("pTipoManut").GetAsString());
    // Kind "3" marks A3 alone; an empty kind marks none.
    for (int box = 1; box <= kMaintenanceKinds; ++box) SetValues("A" + IntToStr(box), CheckBox(kind == IntToStr(box)));
    witnesses_typed_ = Param("pTestemunhas").GetAsString() == "1";
  }

  void FillForm() override {
    for (std::size_t witness = 0; witness < std::size(kWitnessFields); ++witness) {
      // Text left in a disabled editor is not printed; the handwriting line replaces it.
      SetValues(kWitnessFields[witness],
                witnesses_typed_ ? Param(kWitnessEditors[witness]).GetAsString() : std::string(kHandwritingLine));
    }
  }

  bool witnesses_typed_ = false;
};

}  // namespace

REGISTER_REPORT(TrptNisMaintenanceForm)
