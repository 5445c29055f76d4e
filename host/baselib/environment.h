// The application around a print. A print job can set each of these by its name; docs/definitions.md has the defaults.
#pragma once

#include <string>
#include <string_view>

// An application variable, such as "gCodigoEmpresaAtiva"; "" when there is none of that name.
std::string ExternalVar(std::string_view name);

// The mode in which the application runs. All are false unless the job says otherwise.
bool EhWeb();
bool EhHttp();
bool EhWebOrHttp();
bool EhCloud();
bool EhExecutorJobs();
bool ModoTeste();

// The code of the user who prints.
int CodigoUsuario();
// Whether that user has the right of that name.
bool PegarDireito(std::string_view right);
// The companies that the user may see, as a selection; "" is all of them.
std::string PegarCodigoEmpresaDireitoUsuario();
// The name of the accounting office that runs the payroll.
std::string GetPersoNome();
