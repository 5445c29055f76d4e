/*
 * Keeps printer profiles, each a map from a kind of data to its text, and looks them up by index
 * or by name. A preview works on its own copy of the list: loading overwrites that copy from one
 * stored list, and saving overwrites the stored list, so unsaved changes are lost on a load.
 */
#include "host/reportlib/printer_escapes.h"

#include "host/rtl/errors.h"
#include "host/rtl/text.h"

namespace {

// The profiles stored by the preview. The standalone host keeps them for the run of the program.
TkolScapesList& Stored() {
  static TkolScapesList stored;
  return stored;
}

TkolScapes Profile(std::string_view name, std::string_view start, std::string_view end) {
  TkolScapes profile;
  profile.SetScapesData(kScapesName, name);
  profile.SetScapesData(kScapesCondensedStart, start);
  profile.SetScapesData(kScapesCondensedEnd, end);
  return profile;
}

}  // namespace

std::string TkolScapes::GetScapesData(int kind) const {
  const auto found = data_.find(kind);
  return found == data_.end() ? "" : found->second;
}

void TkolScapes::SetScapesData(int kind, std::string_view data) { data_[kind] = data; }

TkolScapes& TkolScapesList::GetScapesItem(int index) {
  if (index < 0 || index >= GetGount())
    throw Exception("Perfil de impressora " + std::to_string(index) + " não existe.");
  return items_[index];
}

// Where two profiles have the same name the first one is found; -1 means that none has it.
int TkolScapesList::Find(std::string_view name) const {
  for (int i = 0; i < GetGount(); ++i) {
    if (CompareText(items_[i].GetScapesData(kScapesName), name) == 0) return i;
  }
  return -1;
}

// Replaces the whole list, so profiles added before are dropped.
void TkolScapesList::InitDefault() {
  items_ = {Profile("Epson ESC/P", kCondensedStart, kCondensedEnd), Profile("HP PCL", "\x1b(s16.67H", "\x1b(s10H"),
            Profile("Arquivo", "", "")};
}

void TkolPreview::DoLoadScapes() { scapes_ = Stored(); }
void TkolPreview::DoSaveScapes() { Stored() = scapes_; }

TkolPreview& ReportPreview() {
  static TkolPreview preview;
  return preview;
}
