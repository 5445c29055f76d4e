/*
 * The three progress methods and the one function here have empty bodies, so calling them does
 * nothing.
 */
#include "host/baselib/activity.h"

void BaixaAutomatica(const TFiltroBaixaAutomatica& /*filter*/) {}

void TnFraProgresso::ConfigurarProgressoTotal(std::string_view /*text*/, int /*steps*/) {}
void TnFraProgresso::IncProgressoTotal() {}
void TnFraProgresso::Hide() {}
