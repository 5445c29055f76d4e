/*
 * Answers the host's questions about its application variables, switches and user rights by name.
 * They go through ExternalVar, which looks in the running print's environment first and works out
 * a default when the name is not there. Outside a print nothing is kept, and a default is worked
 * out at each call.
 */
#include "host/baselib/environment.h"

#include "host/baselib/sql.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "standalone/engine/print_run.h"

namespace {

using standalone::PrintRun;

constexpr std::string_view kActiveCompany = "gCodigoEmpresaAtiva";
constexpr int kDefaultUser = 1;

// What the variable would hold for a user who has just opened the first company.
std::string DefaultValue(std::string_view name) {
  if (SameText(name, kActiveCompany)) return PegarValorCampo("EMPRESA", "min(CodigoEmpresa)", "").AsString();
  // Asked through ExternalVar, so a print that sets only the active company gets the same one
  // here.
  if (SameText(name, "gCodigoEmpresa")) return ExternalVar(kActiveCompany);
  if (SameText(name, "gUTILCALCPROF")) return PegarTemRegistro("CFGEMPRESAPYX", "UtilCalcProf = '1'") ? "1" : "0";
  if (SameText(name, "gHoraCent")) {
    const int company = StrToIntDef(ExternalVar(kActiveCompany), 0);
    return Variant(PegarTemRegistro("CFGEMPRESAPYX", "CodigoEmpresa = :company and HoraCent = '1'", {company}))
        .AsString();
  }
  return "";
}

bool IsOn(std::string_view name, bool by_default = false) { return StrToBoolDef(ExternalVar(name), by_default); }

}  // namespace

std::string ExternalVar(std::string_view name) {
  PrintRun* run = PrintRun::Current();
  if (!run) return DefaultValue(name);
  if (const auto found = run->environment.find(name); found != run->environment.end()) return found->second;
  // Keeps the default, so later reads in this print agree without another query. The default may
  // itself add entries first: gHoraCent stores the active company before its own value.
  return run->environment.emplace(name, DefaultValue(name)).first->second;
}

bool EhWeb() { return IsOn("EhWeb"); }
bool EhHttp() { return IsOn("EhHttp"); }
bool EhWebOrHttp() { return EhWeb() || EhHttp(); }
bool EhCloud() { return IsOn("EhCloud"); }
bool EhExecutorJobs() { return IsOn("EhExecutorJobs"); }
bool ModoTeste() { return IsOn("ModoTeste"); }

int CodigoUsuario() { return StrToIntDef(ExternalVar("CodigoUsuario"), kDefaultUser); }
// A right that the environment does not mention counts as granted; it must be turned off by name.
bool PegarDireito(std::string_view right) { return IsOn(right, true); }
std::string PegarCodigoEmpresaDireitoUsuario() { return ExternalVar("CodigoEmpresaDireitoUsuario"); }
std::string GetPersoNome() { return ExternalVar("PersoNome"); }
