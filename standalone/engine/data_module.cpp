/*
 * Finds or makes data modules by class name. CriarDataModule first looks for a live module under
 * the class and instance names, then asks NewModule, which prefers a registered factory and falls
 * back on a report definition and its plug-in. TModuleRegistration objects fill the factory table
 * as they are built and empty it as they go. The instance table holds weak pointers, so a module
 * lives only as long as its holders.
 */
#include "host/baselib/data_module.h"

#include <list>
#include <vector>

#include "host/rtl/text.h"
#include "standalone/engine/parameter_set.h"
#include "standalone/engine/print_run.h"
#include "standalone/engine/printer.h"

namespace {

using namespace standalone;

// Several plug-ins may register one class name, so a name keeps every factory, the latest last.
NameMap<std::list<TModuleRegistration::Factory>>& Factories() {
  // Built at the first call, so a registration that runs during static initialisation finds the
  // table ready.
  static NameMap<std::list<TModuleRegistration::Factory>> factories;
  return factories;
}

TCreated<TnDataModule> NewModule(const std::string& name) {
  // A name can be present with an empty list, because the registration's destructor removes the
  // factory but leaves the entry.
  if (const auto found = Factories().find(name); found != Factories().end() && !found->second.empty()) {
    return found->second.back()();
  }
  const RegisteredReport* registered = FindRegisteredReport(name);
  if (!registered) throw Exception("Módulo \"" + name + "\" não registrado.");
  // Outside a run there is no list to consult. A module that has a factory returned earlier and
  // skips this check.
  if (PrintRun::Current() && !PrintRun::Current()->creatable_reports.contains(name)) {
    throw Exception("A definição do relatório não lista \"" + name + "\" em creates.");
  }
  return CreateReport(LoadDefinition(registered->definition), LoadPlugin(PluginFile(*registered->report)));
}

}  // namespace

TnDMPrismParam::TnDMPrismParam(std::initializer_list<std::string_view> parameters) {
  auto params = std::make_unique<ParameterSet>();
  for (const std::string_view name : parameters) params->Declare(name);
  params_ = std::move(params);
}

namespace {

// The modules made by CriarDataModule, by class name and instance name, for as long as somebody holds them.
NameMap<NameMap<std::weak_ptr<TnDataModule>>>& Instances() {
  static NameMap<NameMap<std::weak_ptr<TnDataModule>>> instances;
  return instances;
}

}  // namespace

TCreated<TnDataModule> CriarDataModule(std::string_view name, std::string_view instance) {
  std::weak_ptr<TnDataModule>& held = Instances()[std::string(name)][std::string(instance)];
  TCreated<TnDataModule> module = held.lock();
  if (!module) {
    // `module` takes the object before `held` does, since a weak pointer alone would let it die at
    // once.
    held = module = NewModule(std::string(name));
    module->SetInstanceName(instance);
  }
  return module;
}

void AtualizarDM(std::string_view name, std::string_view instance, int /*company*/) {
  const auto modules = Instances().find(name);
  if (modules == Instances().end()) return;
  // Collects owners before the first Atualizar, so an update that creates or releases modules
  // cannot disturb the loop over the table. An empty `instance` selects every instance of the
  // class.
  std::vector<TCreated<TnDataModule>> held;
  for (const auto& [held_instance, module] : modules->second) {
    if (!instance.empty() && !SameText(held_instance, instance)) continue;
    if (TCreated<TnDataModule> alive = module.lock()) held.push_back(std::move(alive));
  }
  for (const TCreated<TnDataModule>& module : held) module->Atualizar();
}

void RaiseWrongModuleClass(std::string_view name) {
  throw Exception("O módulo \"" + std::string(name) + "\" não é da classe esperada.");
}

TModuleRegistration::TModuleRegistration(std::string_view name, Factory factory) : name_(name), factory_(factory) {
  Factories()[name_].push_back(factory);
}

TModuleRegistration::~TModuleRegistration() { Factories()[name_].remove(factory_); }
