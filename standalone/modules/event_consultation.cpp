// The events' consultation module, "TnPyxDCEvento": every event with its description, kind and structure, the table
// that a lookup of an event code reads when it names this module.
#include "host/baselib/client_data_module.h"

namespace {

class TnPyxDCEvento final : public TnDMClientDataSet {
 public:
  TnPyxDCEvento() : TnDMClientDataSet("nPyxDCEvento") {
    nClientDataSet.SetCommandText(
        "select CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced from Evento order by CodigoEvento");
    nClientDataSet.SetTableName("EVENTO");
    nClientDataSet.SetCaption("Eventos");
  }

  std::string ChavePrimaria() const override { return "CODIGOEVENTO"; }
};

}  // namespace

REGISTER_DATA_MODULE("TnPyxDCEvento", TnPyxDCEvento)
