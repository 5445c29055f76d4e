/*
 * Turns the rows of a voucher query into receipts by comparing each row with the one before and
 * the one after it. The row before decides whether a header is due, and the row after decides
 * whether the current line and the employee's block are complete. Since the cursor has then moved
 * on, the texts to print are remembered beforehand. Quantities are summed separately for the line
 * and for the employee, and each sum is cleared when it is printed.
 */
#include "reports/payments-and-benefits/voucher-receipt/voucher_receipt.h"

#include "host/payrollbaselib/masks.h"

namespace {

constexpr int kEmployeeHeader = 8;
constexpr int kVoucherLine = 9;
constexpr int kClosingBlock = 10;
constexpr char kValueMask[] = "TR(11,2);AR;ED;FJD,SL,SM;MP(99.999.999.99Z,ZZ)";

// What tells a run of rows apart: the employee, the kind and the unit value.
struct GroupKey {
  int company = 0;
  int contract = 0;
  std::vector<int> kinds;
  // Compared exactly, so even the smallest difference in value starts another line.
  double unit_value = 0;

  bool SameEmployee(const GroupKey& other) const { return company == other.company && contract == other.contract; }
  bool operator==(const GroupKey&) const = default;
};

class VoucherReceipts {
 public:
  VoucherReceipts(const TkolBaseDll& report, const VoucherReceiptLayout& layout)
      : report_(report), layout_(layout), rows_(report.DataSet()) {}

  void Print() {
    const int total = rows_.RecordCount();
    rows_.First();
    if (rows_.IsEmpty()) return;
    // Zero codes stand for no employee yet, so the first row with a nonzero company or contract
    // prints a header.
    GroupKey previous{.kinds = std::vector<int>(layout_.kind_keys.size(), 0)};
    int done = 0;
    while (!rows_.Eof()) {
      const GroupKey current = KeyOfRow();
      if (!current.SameEmployee(previous)) PrintSection(kEmployeeHeader);
      const int quantity = rows_[layout_.quantity].AsInteger();
      employee_quantity_ += quantity;
      // Adds only the first row of a run, because the look-ahead below has already added the
      // others. For rows of 10 and 12 with the same key, running_ becomes 10, then 22 by
      // look-ahead, and the second row adds nothing before 22 prints.
      if (!(current == previous)) running_ += quantity;
      previous = current;
      // Must come before Next(), after which the row may belong to another employee or not exist.
      RememberTexts();
      rows_.Next();
      if (report_.RepShowProgress(++done, total)) return;
      const bool rows_left = !rows_.Eof();
      // Past the last row there is nothing to read, so an empty key stands in and rows_left
      // decides.
      const GroupKey next = rows_left ? KeyOfRow() : GroupKey{};
      if (rows_left && next == previous) {
        running_ += rows_[layout_.quantity].AsInteger();
      } else {
        PrintLine(previous.unit_value);
      }
      if (!rows_left || !next.SameEmployee(previous)) PrintClosingBlock();
    }
  }

 private:
  GroupKey KeyOfRow() const {
    GroupKey key{rows_["CodigoEmpresa"].AsInteger(),
                 rows_["CodigoFuncContr"].AsInteger(),
                 {},
                 rows_[layout_.unit_value].AsFloat()};
    for (const char* column : layout_.kind_keys) key.kinds.push_back(rows_[column].AsInteger());
    return key;
  }

  void RememberTexts() {
    kind_texts_.clear();
    for (const auto& [column, field] : layout_.kind_texts) kind_texts_.push_back(rows_[column].AsString());
    name_ = rows_["NomeFunc"].AsString();
    cpf_ = rows_["CPFFunc"].AsString();
    town_ = rows_["NomeMunic"].AsString();
  }

  void PrintLine(double unit_value) {
    const double value = running_ * unit_value;
    report_.SetValues("pValor", nFormatStr(kValueMask, value));
    report_.SetValues(layout_.quantity_field, running_);
    for (std::size_t i = 0; i < layout_.kind_texts.size(); ++i) {
      report_.SetValues(layout_.kind_texts[i].second, kind_texts_[i]);
    }
    report_.SetValues(layout_.unit_value_field, nFormatStr(kValueMask, unit_value));
    // The total adds the computed number, not its formatted text.
    employee_value_ += value;
    running_ = 0;
    PrintSection(kVoucherLine);
  }

  void PrintClosingBlock() {
    report_.SetValues("pNomeF", name_);
    report_.SetValues("pCPFFunc", cpf_);
    report_.SetValues("pNomeMunic", town_);
    report_.SetValues("pTotalQtde", static_cast<double>(employee_quantity_));
    report_.SetValues("pValorTotal", nFormatStr(kValueMask, employee_value_));
    employee_quantity_ = 0;
    employee_value_ = 0;
    PrintSection(kClosingBlock);
    report_.RepEndOfPage(true);
  }

  void PrintSection(int section) const {
    if (layout_.retry) {
      report_.RepPrintSectionWithRetry(section);
    } else {
      report_.RepPrintSection(section);
    }
  }

  // Held by reference, which suffices because the object lives only within the call that receives
  // the report and the layout.
  const TkolBaseDll& report_;
  const VoucherReceiptLayout& layout_;
  TDataSet& rows_;
  int running_ = 0;
  std::int64_t employee_quantity_ = 0;
  double employee_value_ = 0;
  std::vector<std::string> kind_texts_;
  std::string name_, cpf_, town_;
};

}  // namespace

void PrintVoucherReceipts(const TkolBaseDll& report, const VoucherReceiptLayout& layout) {
  VoucherReceipts(report, layout).Print();
}
