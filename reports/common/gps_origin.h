// The name of a payment's GPSOrigem, the kind of contributor on whose behalf the guide collects: "Nenhuma" (1) to
// "Contratante Avulso Não Portuario - Pelo Sindicato" (6); "" for any other code.
#pragma once

#include <string_view>

inline std::string_view GpsOriginName(int origin) {
  switch (origin) {
    case 1: return "Nenhuma";
    case 2: return "Coop. Trabalho";
    case 3: return "Tomador Serviço";
    case 4: return "Produtor Rural";
    case 5: return "Entidade Desportiva";
    case 6: return "Contratante Avulso Não Portuario - Pelo Sindicato";
    default: return "";
  }
}
