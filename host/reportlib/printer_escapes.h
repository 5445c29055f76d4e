// The printer escape profiles of the report preview: named sets of the control sequences that a text-mode printer
// understands, so that a report can wrap a text in them, as a form's stamp printed in condensed characters.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// What a profile holds, by kind.
enum TkolScapesKind {
  kScapesName = 0,
  kScapesCondensedEnd = 5,    // Ends condensed print.
  kScapesCondensedStart = 7,  // Starts condensed print.
};

// The sequences that start and end condensed print on a text-mode printer: SI and DC2. A page gives them no column and
// prints what lies between them, as it does between the pitch commands of a profile such as "HP PCL", in its small
// face (docs/layout.md, Width).
inline constexpr char kCondensedStart[] = "\x0f";
inline constexpr char kCondensedEnd[] = "\x12";

// One profile. A kind that it lacks answers "".
class TkolScapes {
 public:
  std::string GetScapesData(int kind) const;
  void SetScapesData(int kind, std::string_view data);

 private:
  std::map<int, std::string> data_;
};

class TkolScapesList {
 public:
  int GetGount() const { return static_cast<int>(items_.size()); }
  // Raises for an index that the list does not have.
  TkolScapes& GetScapesItem(int index);
  // The index of the profile of that name, case aside; -1 for none.
  int Find(std::string_view name) const;
  // Replaces the list by the engine's profiles: "Epson ESC/P", "HP PCL" and "Arquivo", which writes to a file and has
  // no sequences.
  void InitDefault();
  void Clear() { items_.clear(); }
  void Add(const TkolScapes& profile) { items_.push_back(profile); }

 private:
  std::vector<TkolScapes> items_;
};

// The preview's profiles. Until some are stored, loading gives none.
class TkolPreview {
 public:
  TkolScapesList& Scapes() { return scapes_; }
  // Loads the stored profiles into the list, and stores the list.
  void DoLoadScapes();
  void DoSaveScapes();

 private:
  TkolScapesList scapes_;
};

// The preview of this process, which every report shares.
TkolPreview& ReportPreview();
