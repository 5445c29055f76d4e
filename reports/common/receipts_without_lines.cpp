/*
 * Collects one warning for each receipt, tagged with its company and contract codes, and lists
 * them together once the loop has read every row.
 */
#include "reports/common/receipts_without_lines.h"

#include "host/baselib/messages.h"

void NameReceiptsWithoutLines(TDataSet& receipts) {
  TnAviso avisos;
  for (auto& receipt : receipts.Rows()) {
    avisos.AddAviso("O recibo de férias de " + receipt["NomeFunc"].AsString() + " iniciadas em " +
                        receipt["InicioFerias"].AsString() +
                        " não tem linhas calculadas (FeriasEvento): calcule as férias ou lance os eventos do recibo.",
                    receipt["CodigoEmpresa"].AsInteger(), receipt["CodigoFuncContr"].AsInteger());
  }
  avisos.Listar();
}
