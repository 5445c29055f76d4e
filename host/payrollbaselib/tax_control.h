// The tax-control helper of a parameter screen: it ties a tax-code editor and its tax-variation editor to the tax
// groups (Imposto.CodigoGrupoImposto) whose taxes they take.
//
//   TnControleImposto control;
//   control.SetCodigoImposto("pCodigoImposto");
//   control.SetVariacaoImposto("pVariacaoImposto");
//   control.LimparImpostoGrupo();
//   control.CriarControleImposto();
//   control.AddImpostoGrupo("4.01");
//
// Each call answers the helper, as the screen's setup chains them. This host's screens take the typed code and
// variation as they stand: the helper keeps the binding (the editors' names, the groups, whether it was created) and
// nothing on the screen reads it back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TnControleImposto {
 public:
  TnControleImposto& SetCodigoImposto(std::string_view field) {
    codigo_ = field;
    return *this;
  }
  TnControleImposto& SetVariacaoImposto(std::string_view field) {
    variacao_ = field;
    return *this;
  }
  TnControleImposto& LimparImpostoGrupo() {
    grupos_.clear();
    return *this;
  }
  TnControleImposto& CriarControleImposto() {
    criado_ = true;
    return *this;
  }
  TnControleImposto& AddImpostoGrupo(std::string_view group) {
    grupos_.emplace_back(group);
    return *this;
  }

  const std::string& CampoCodigo() const { return codigo_; }
  const std::string& CampoVariacao() const { return variacao_; }
  const std::vector<std::string>& Grupos() const { return grupos_; }
  bool Criado() const { return criado_; }

 private:
  std::string codigo_, variacao_;
  std::vector<std::string> grupos_;
  bool criado_ = false;
};
