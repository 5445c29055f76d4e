// The parts of a layout that a report can change while it prints. What it sets stays until it is set again.
#pragma once

#include <string>
#include <string_view>

struct TFontStyle {
  bool bold = false;
  bool italic = false;  // The character grid has no italics: such a label prints upright.
};

enum class TAlignment { kLeft, kCenter, kRight };

// A label: `{@name}` in a section. Its caption is separate from a field of the same name.
class TkevLabel {
 public:
  // The name as the definition spells it.
  virtual const std::string& Name() const = 0;
  // The first section that shows it; 0 for none.
  virtual int Section() const = 0;

  // In a caption, "[pName]" and "[Step_1.Column]" are replaced each time that it prints.
  virtual const std::string& GetCaption() const = 0;
  virtual void SetCaption(std::string_view caption) = 0;
  // A label that is not enabled prints as blanks.
  virtual bool GetEnabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetFontStyle(TFontStyle style) = 0;
  virtual void SetAlignment(TAlignment alignment) = 0;

 protected:
  virtual ~TkevLabel() = default;
};

// A picture: `{.image name}` in a section.
class TkevImage {
 public:
  // Takes the bytes of a JPEG or PNG file, as a blob column holds them; no bytes clear the picture. Answers false, and
  // clears it, for bytes of any other kind.
  virtual bool SetImage(std::string_view bytes) = 0;
  void Clear() { SetImage({}); }

 protected:
  virtual ~TkevImage() = default;
};

// The state of a section.
struct TkevSection {
  // A section that is not enabled takes no room and shows nothing when it is printed.
  bool enabled = true;
  // The section starts a page.
  bool page_break = false;
  // The size of its captions, in points. The character grid has one size, so this is only kept.
  int font_size = 8;
};
