// Data modules: services and reports that the host creates by name.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "host/corelib/dataset.h"
#include "host/reportlib/params.h"

class TkolReport;

class TnDataModule {
 public:
  TnDataModule() = default;
  TnDataModule(const TnDataModule&) = delete;
  TnDataModule& operator=(const TnDataModule&) = delete;
  virtual ~TnDataModule() = default;

  // CriarDM names the module it makes after the instance that the caller asked for.
  virtual void SetInstanceName(std::string_view /*instance*/) {}
  // Reads its rows again, as AtualizarDM asks, when it has no unsaved changes.
  virtual void Atualizar() {}
};

// A process module: set its parameters, run it as often as needed, read its results.
class TnDMPrismParam : public TnDataModule {
 public:
  TkevPrismParam& Params() { return *params_; }
  virtual void Executar() = 0;
  // The same run, by the name that some callers give it.
  void Processar() { Executar(); }
  // The result dataset of that name, which the module owns; none for an unknown name.
  virtual TDataSet* FindComponent(std::string_view /*name*/) { return nullptr; }

 protected:
  // Declares the module's parameters, all empty.
  explicit TnDMPrismParam(std::initializer_list<std::string_view> parameters);

 private:
  std::unique_ptr<TkevPrismParam> params_;
};

// A report that another one creates, by a name in its definition's `registered_as`, and prints with RepInterno. Its
// parameters start at their defaults.
class TnDMReport : public TnDataModule {
 public:
  virtual TkevPrismParam& Params() = 0;
  // The index that its main dataset gets each time that it runs, in place of the definition's.
  virtual void SetIndexFieldNames(std::string_view fields) = 0;
  // What TkolBaseDll::RepInterno does.
  virtual void Print() = 0;
};

// Holds a created module, which is destroyed with its last holder.
template <class Module>
using TCreated = std::shared_ptr<Module>;

// The module of that class or registered report name, and of that instance name: the one that somebody still holds,
// else a new one. Raises for an unknown name.
[[nodiscard]] TCreated<TnDataModule> CriarDataModule(std::string_view name, std::string_view instance);

[[noreturn]] void RaiseWrongModuleClass(std::string_view name);

// Tells the modules of that class that somebody still holds, under `instance` or, when it is "", under any instance
// name, that rows of `company` (0: of any) changed: each reads its rows again (TnDataModule::Atualizar). A class that
// nobody holds, or that is not registered, is passed over.
void AtualizarDM(std::string_view name, std::string_view instance = "", int company = 0);

// The same, as the class that the caller needs: `auto back = CriarDM<TnDMReport>("rrEnvelopedPayslipBack");`.
template <class Module>
[[nodiscard]] TCreated<Module> CriarDM(std::string_view name, std::string_view instance = "") {
  TCreated<Module> module = std::dynamic_pointer_cast<Module>(CriarDataModule(name, instance));
  if (!module) RaiseWrongModuleClass(name);
  return module;
}

// Makes a module class known to CriarDM for as long as this lives.
class TModuleRegistration {
 public:
  using Factory = TCreated<TnDataModule> (*)();

  TModuleRegistration(std::string_view name, Factory factory);
  TModuleRegistration(const TModuleRegistration&) = delete;
  TModuleRegistration& operator=(const TModuleRegistration&) = delete;
  ~TModuleRegistration();

 private:
  std::string name_;
  Factory factory_;
};

// In the module's own source file, of the host or of a plug-in: CriarDM("Name") then creates a `Class`.
#define REGISTER_DATA_MODULE(Name, Class)                \
  static const TModuleRegistration kRegistration##Class( \
      Name, []() -> TCreated<TnDataModule> { return std::make_shared<Class>(); });
