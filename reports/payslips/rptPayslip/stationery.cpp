/*
 * Fills the parts of the sheet that are not payroll: a logo image on the current layout, and a
 * separate report for the back. The logo is read again only when the company differs from the last
 * one loaded, so consecutive rows of one company cost one query. The back takes its fields from
 * the current row of the main dataset, which must therefore already stand on the right employee.
 */
#include "reports/payslips/rptPayslip/stationery.h"

#include "host/payrollbaselib/company_name.h"

namespace payslip {
namespace {

constexpr char kLogoImage[] = "LogotipoEmp";

// The back is the outside of the envelope, so the bank account stays off it.
std::string PublicNotes(const Notes& notes) {
  std::string text;
  for (const std::string& line : notes.Lines()) {
    if (!IsBlank(line) && !line.starts_with("Banco: ")) text += line + kLineBreak;
  }
  return text;
}

}  // namespace

Logo::Logo(TkolBaseDll& report) : report_(report) {
  // A layout without the image leaves wanted_ false, so Load returns before it looks the image up.
  if (!report.Report().HasObject(kLogoImage)) return;
  wanted_ = Switch(report.Params(), "pImprimirLogo");
  report.ImageByName(kLogoImage).Clear();
}

void Logo::Load(int company) {
  if (!wanted_ || std::exchange(company_, company) == company) return;
  const Variant logo = PegarValorCampo("Empresa", "LogotipoEmpresa", "CodigoEmpresa = :pEmpresa", {company});
  const bool readable = report_.ImageByName(kLogoImage).SetImage(logo.AsString());
  // With no logo for company 1 and a good one for company 2, the order 1, 2, 1 adds one note,
  // since a good logo leaves last_noted_ alone.
  if ((readable && !logo.IsNull()) || std::exchange(last_noted_, company) == company) return;
  if (logo.IsNull()) {
    MsgMensagem(TMsgKind::kNote, "O logotipo da empresa " + IntToStr(company) + " - " + " não foi informado.");
  } else {
    MsgMensagem(TMsgKind::kNote, "O formato do logotipo da empresa " + IntToStr(company) + " - " +
                                     " não é valido, devera ser ajustado para o formato JPEG.");
  }
}

void BackSide::Print(const Notes& notes) {
  try {
    back_ = CriarDM<TnDMReport>("rrEnvelopedPayslipBack");
    const TDataSet& row = report_.DataSet();
    TkevPrismParam& fields = back_->Params();
    fields.SetValues("R0", NomeEmpresa(row["CodigoEmpresa"].AsInteger(), true));
    fields.SetValues("R1", row["InscrFederal"].AsString());
    fields.SetValues("R2", row["CodigoFuncContr"].AsString());
    fields.SetValues("R3", row["NomeFunc"].AsString());
    fields.SetValues("R4", FormatDateTime("mm/yyyy", row["Compet"].AsDateTime()));
    fields.SetValues("R5", row["DescrOrgan"].AsString());
    fields.SetValues("R6", PublicNotes(notes));
    report_.RepInterno(*back_);
  } catch (const Exception& error) {
    ShowMessage(error.what());
    back_.reset();
  }
}

}  // namespace payslip
