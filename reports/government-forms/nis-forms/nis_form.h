// The NIS registration and maintenance forms: one form (section 8) for each row of the main query, which
// nis-form.toml gives, with the coded columns turned into check boxes, the parents and the address that pEnder
// chooses. The maintenance form adds its kind and the witnesses through the two hooks.
#pragma once

#include <string>
#include <string_view>

#include "host/host.h"

inline constexpr std::string_view kMarked = "[ x ]";
inline constexpr std::string_view kClear = "[    ]";

inline std::string_view CheckBox(bool marked) { return marked ? kMarked : kClear; }

class NisForm : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  void ImprimirInterno() final;

 protected:
  // Whether the form has the mailbox and the phone.
  virtual bool HasMailboxAndPhone() const = 0;
  // Once, before the first form.
  virtual void PrepareForms() {}
  // For each form, after the row's fields.
  virtual void FillForm() {}

 private:
  struct Columns;
  void FillRow(const Columns& columns, bool commercial) const;
};
