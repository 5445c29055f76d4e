// Group headers and totals for a walk over sorted rows:
//
//   TnQuebra breaks;
//   breaks.OnCabecalhoQuebra = [&](const std::string& text) { ... };
//   breaks.OnTotalQuebra = [&](const std::string& caption, bool endsPage, const TnTotais& totals, int count) { ... };
//   breaks.AddTotalizador(rows["Valor"]);
//   breaks.AddQuebra("Total da Empresa", rows["CodigoEmpresa"], [&] { return rows["NomeEmpresa"].AsString(); });
//   for (auto& row : rows.Rows()) {
//     breaks.IniciarBloco();
//     PrintLine(row);
//     breaks.FinalizarBloco();
//   }
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/corelib/dataset.h"
#include "host/rtl/variant.h"

// A level's sums, in the order of the AddTotalizador calls.
using TnTotais = std::vector<double>;

// The break engine. It walks the dataset of its key fields, which it never sorts or advances; it ends no page and has
// no grand total. Without a level, every call does nothing and answers false. Only FinalizarBloco closes the last
// group, so rows to be skipped are best filtered out of the view.
class TnQuebra {
 public:
  using HeaderFunction = std::function<std::string()>;

  // What a level has gathered since it opened. A report may overwrite it before the level closes.
  struct Sums {
    TnTotais Totais;
    int Quantidade = 0;
  };

  // Either event may stay unassigned. They see the row on which the report left the cursor: in the loop above, the
  // group's first row for a header and its last for a total. They may print, and move the cursor if they return it.
  std::function<void(const std::string& text)> OnCabecalhoQuebra;
  std::function<void(const std::string& caption, bool endsPage, const TnTotais& totals, int count)> OnTotalQuebra;

  // --- Setting up

  // Adds a level inside the earlier ones; the outermost is 0. A change of its key, where null equals null, closes it
  // and all inner levels. A depth above 0 compares PontoIdenta(key, depth). Without `header` it fires no header event.
  void AddQuebra(std::string caption, TField key, HeaderFunction header = {}, int depth = 0, bool endsPage = false);

  // Adds a sum to every level. Null, or a field of no column, sums 0.
  void AddTotalizador(TField field);

  // Sets `endsPage` for the levels with that key; any other field is ignored. Ending the page is the report's work.
  void SetFieldQuebraPagina(TField key);

  // --- For each row

  // Opens the levels that are not open, outermost first: zeroes the sums, calls the header function and fires the
  // header event. A level that skipped rows left open under another key is closed first. The row is then added to the
  // sums once, by the first VaiQuebrar or FinalizarBloco that follows.
  void IniciarBloco();

  // Whether a level ends with this row, as all do on the last one. It closes nothing, but settles which levels the
  // next FinalizarBloco closes, even if the cursor has moved on by then.
  bool VaiQuebrar();

  // Closes the levels that end, innermost first, firing the total event for each. Answers whether any closed.
  bool FinalizarBloco();

  // Repeats the headers of the open levels, as after a page end; legal inside the total event, whose level is still
  // open. The header function is called again while the cursor is in its group; otherwise its first text is reused.
  void PrintCabecalho();

  // --- State

  // Whether the last FinalizarBloco closed any level, or one that ends the page.
  bool Quebrou() const { return closedAny_; }
  bool QuebrarPagina() const { return closedPageLevel_; }

  // The outermost level found to end with this row, or TotalQuebras for none; 0 right after IniciarBloco.
  int NivelQuebra() const { return firstEnding_.value_or(0); }

  // The level being handled, in header functions and events; elsewhere the innermost open level, or 0.
  int NivelAtual() const;

  // The indentation of NivelAtual: three blanks per level.
  std::string EspacamentoNivelQuebra() const;

  int TotalQuebras() const { return static_cast<int>(levels_.size()); }

  // Raises for a level that does not exist.
  Sums& GetQuebra(int level);

 private:
  struct Level {
    std::string caption;
    TField key;
    HeaderFunction header;
    int depth = 0;
    bool endsPage = false;
    Variant openKey;
    std::string headerText;
    Sums sums;

    Variant GroupOf(Variant value) const;
  };

  TDataSet& Rows() const;
  int LevelsHoldingCurrentRow() const;
  int FirstLevelEndingHere() const;
  void AddPendingRow();
  void OpenNextLevel();
  void CloseInnermostLevel();

  std::vector<Level> levels_;
  std::vector<TField> summed_;
  int openLevels_ = 0;  // The open levels are always the outermost ones.
  std::optional<int> handledLevel_;
  std::optional<int> firstEnding_;
  std::optional<TBookmark> pendingRow_;
  bool closedAny_ = false;
  bool closedPageLevel_ = false;
};
