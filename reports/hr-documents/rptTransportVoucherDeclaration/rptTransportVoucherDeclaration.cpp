/*
 * Prints one declaration per employee from rows that each stand for a transport line. A change of
 * employee closes the declaration that is open and starts the next, so an employee's rows must be
 * adjacent in the query; otherwise a second declaration would begin. The signers' data travels in
 * a Signers copy from the row to PrintClosing.
 */
#include "host/host.h"
#include "reports/hr-documents/letters/letter_report.h"

namespace {

constexpr int kDeclaration = 8;
constexpr int kLinesHeading = 9;
constexpr int kTransportLine = 10;
constexpr int kClosing = 11;

// Kept from the row, since a declaration closes when the query is already on the next employee.
struct Signers {
  std::pair<int, int> employee_key;
  std::string employee;
  std::string cpf;
  std::string employer;
  std::string registration;
};

Signers SignersOf(const TDataSet& row) {
  return {.employee_key = {row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger()},
          .employee = row["NomeFunc"].AsString(),
          .cpf = nFormatStr(kCpfMask, row["CPFFunc"]),
          .employer = row["NomeEmpresa"].AsString(),
          .registration = row["InscrFederal"].AsString()};
}

// Each employee's choice for or against the transport voucher, with the lines that they ride.
class TrptTransportVoucherDeclaration final : public LetterReport {
 public:
  using LetterReport::LetterReport;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    const bool takes_voucher = RepParam("pRecebeVT") == "S";
    SetValues("pMemOpcao", takes_voucher ? "( X ) Sim  (   ) Não" : "(   ) Sim  ( X ) Não");

    const TDataSet& row = DataSet();
    std::optional<Signers> open;
    PrintEachRow([&] {
      Signers signers = SignersOf(row);
      if (!open || open->employee_key != signers.employee_key) {
        if (open) PrintClosing(*open);
        RepPrintSection(kDeclaration);
        if (takes_voucher) RepPrintSection(kLinesHeading);
      }
      if (takes_voucher) RepPrintSection(kTransportLine);
      open = std::move(signers);
      // Set at the end of the row: when the next row brings another employee, PrintClosing still
      // finds the municipality of the one being closed.
      SetValues("pNomeMunic", row["NomeMunic"].AsString());
    });
    // The last employee has no later row to trigger the closing. With an empty query nothing was
    // opened and nothing prints.
    if (open) PrintClosing(*open);
  }

 private:
  void PrintClosing(const Signers& signers) const {
    SetValues("parCPFFunc", signers.cpf);
    SetValues("parNomeFunc", signers.employee);
    SetValues("parNomeEmp", signers.employer);
    SetValues("parInscrFederal", signers.registration);
    RepPrintSection(kClosing);
  }
};

}  // namespace

REGISTER_REPORT(TrptTransportVoucherDeclaration)
