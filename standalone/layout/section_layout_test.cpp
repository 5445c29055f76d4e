/*
 * Checks section layout from source text to printed characters. A fake resolver answers sources
 * from a map of names to values, renders in its constructor and flattens the grid into one string
 * with marks for bold and small text, so most tests are tables of text, values and expected
 * string. The rest look directly at heights, records, image positions, expanded captions, the
 * clean-text check and the messages of parse errors. Some tests keep one layout over several
 * prints and compare it with a fresh one, to show that stored results do not change the output.
 */
#include "standalone/layout/section_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "host/rtl/errors.h"
#include "host/rtl/text.h"
#include "standalone/layout/grid_writer.h"

namespace standalone {
namespace {

// The expected strings are counted for this width: fills, right-aligned text and wraps all depend
// on it, as does the "from 1 to 21" in an error message, which is one more than the width.
constexpr int kColumns = 20;
using Values = std::map<std::string, Variant>;

// Answers sources by name. A label is hidden when it has no value; its name tells its other properties.
class Section : public Resolver {
 public:
  Section(std::string_view text, Values values) : layout(text, kColumns), values_(std::move(values)) {
    // Render calls back into this object, which reads `layout`, `values_` and `text_`, so it runs
    // in the body, when all members exist.
    layout.Render(*this, rendered, &record);
  }

  // The lines joined by "/", with bold text in brackets and the small face in angle quotes.
  std::string Marked() const {
    std::vector<std::pair<std::size_t, std::string_view>> marks;
    for (const auto& bold : rendered.bold) marks.insert(marks.end(), {{bold.begin, "["}, {bold.end, "]"}});
    for (const auto& small : rendered.small) marks.insert(marks.end(), {{small.begin, "‹"}, {small.end, "›"}});
    // Marks go in from the end of the text backwards, so that an insertion does not shift the
    // offsets still to be used. At equal offsets the later mark lands in front: bold and small
    // text that both end after "f" give "f›]".
    std::ranges::stable_sort(marks, std::greater{}, &std::pair<std::size_t, std::string_view>::first);
    std::string text = rendered.text;
    for (const auto& [at, mark] : marks) text.insert(at, mark);
    // An empty buffer means that no line was printed, which must differ from one empty line, shown
    // as "". The final line break is cut before the others become "/".
    return text.empty() ? "(no line)" : Replace(text.substr(0, text.size() - 1), "\n", "/");
  }

  // Renders again, with other values, as a section printed once more does.
  void RenderAgain(Values values) {
    values_ = std::move(values);
    // The record keeps the first value of each name, so without this reset the old values would
    // stay in it. The layout is kept, along with what it has stored from earlier prints.
    record = {};
    layout.Render(*this, rendered, &record);
  }

  // The view points into `text_`, which the next call of Text, ChoiceLabel or Label overwrites.
  // That is as long as the resolver's contract lets a view live.
  std::string_view Text(int source) override { return text_ = Value(source).AsString(); }
  // operator[] adds a null value for a name that the test did not give, so a missing name reads as
  // blank. Names are matched here as first spelled in the section, with case.
  Variant Value(int source) override { return values_[layout.Sources()[source].name]; }
  std::string_view ChoiceLabel(int source) override { return text_ = "choice " + Value(source).AsString(); }
  LabelState Label(int source) override {
    const std::string& name = layout.Sources()[source].name;
    // The caption is a view of `text_`; the call of Value that follows it returns a copy and
    // leaves `text_` alone, so the view still holds.
    return {Text(source), !Value(source).IsNull(), name == "bold",
            name == "centred" ? std::optional(Alignment::kCenter) : std::nullopt};
  }
  std::shared_ptr<const Image> Picture(int source) override {
    // Any value that is not null stands for a picture of 4 by 2, whatever the value is.
    return Value(source).IsNull() ? nullptr : std::make_shared<Image>(Image{.width = 4, .height = 2});
  }

  const SectionLayout layout;
  RenderedSection rendered;
  SectionRecord record;

 private:
  Values values_;
  std::string text_;
};

// The text with « and » for a printer's SI and DC2, which start and end condensed print.
std::string Condensed(std::string_view text) { return Replace(Replace(text, "«", "\x0f"), "»", "\x12"); }

struct Case {
  std::string text;
  Values values;
  std::string expected;
};

void ExpectAll(const std::vector<Case>& cases) {
  // Each case gets a section of its own, so nothing stored by one case can help or spoil the next.
  for (const Case& c : cases) EXPECT_EQ(Section(c.text, c.values).Marked(), c.expected) << c.text;
}

// The type of the value matters as much as the format, so numbers, texts, dates and nulls are
// mixed. Times are in minutes: 440 is 7 * 60 + 20, hence "7:20", and 2200 is 36 * 60 + 40. Numbers
// that lost their leading zeros get them back: 1310100 becomes "01310-100".
TEST(SectionLayout, Formats) {
  const struct {
    std::string formats;
    Variant value;
    std::string expected;
  } cases[] = {
      {"amount", 1234.5, "1.234,50"},
      {"amount", "1.234,5", "1.234,50"},
      {"amount", Variant(), ""},
      {"amount", "isento", "isento"},
      {"number(3)", 1234.5, "1.234,500"},
      {"number", 0, "0"},
      {"date", EncodeDate(2024, 7, 5) + 0.5, "05/07/2024"},
      {"date", TDateTime(), ""},
      {"date|or(__-__)", "30/12/1899", "__-__"},
      {"month", "2024-07-05", "07/2024"},
      {"longdate|upper", "05/03/2024", "5 DE MARÇO DE 2024"},
      {"hours", 440, "7:20"},
      {"cpf", 1234567890, "012.345.678-90"},
      {"cpf", 0, ""},
      {"cnpj", "12.ABC.345/01DE-35", "12.ABC.345/01DE-35"},
      {"inscr", "12345678901", "123.456.789-01"},
      {"inscr", "123456789012", "12.345.67890/12"},
      {"inscr", "2345678000195", "02.345.678/0001-95"},
      {"pis", "12345678901", "123.45678.90-1"},
      {"cep", 1310100, "01310-100"},
      {"zeros(4)", 7, "0007"},
      {"zeros(4)", Variant(), ""},
      {"words", 2.5, "dois reais e cinquenta centavos"},
      {"numberwords", "30", "trinta"},
      {"hourwords", 2640, "44 (quarenta e quatro) horas"},
      {"hourwords", 1320, "22 (vinte e duas) horas"},
      {"hourwords", 60, "1 (uma) hora"},
      {"hourwords", 30, "30 (trinta) minutos"},
      {"hourwords", 2200, "36 horas e 40 minutos (trinta e seis horas e quarenta minutos)"},
      {"hourwords", 12061, "201 horas e 1 minuto (duzentas e uma horas e um minuto)"},
      {"amount|blankzero", 0.004, ""},
      {"blankzero|amount", 0, ""},
      {"choice|upper", "2", "CHOICE 2"},
      {"map(1=Sim, com aviso,2=Não)", true, "Sim, com aviso"},
      {"map(1=Mensal)", 3, "3"},
      {"map(1=Mensal,*=Outro)", 3, "Outro"},
      {"map(1=Mensal,*=Outro)", Variant(), ""},
      {"trim|before(obs: )|after( (|))", " a ", "obs: a (|)"},
      {"before(obs: )", " ", ""},
      // A text's first line at a width, and the rest, as a paragraph would break them.
      {"head(20)", "DARF IRRF - Trabalho Assalariado (0561)", "DARF IRRF - Trabalho"},
      {"tail(20)", "DARF IRRF - Trabalho Assalariado (0561)", "Assalariado (0561)"},
      {"head(12)", "Folha Mensal - 10/2026", "Folha Mensal"},
      {"tail(12)", "Folha Mensal - 10/2026", "- 10/2026"},
      {"head(14)", "Folha Mensal - 10/2026", "Folha Mensal"},
      {"head(30)|after(;)", "GPS Normal", "GPS Normal;"},
      {"tail(30)|or(nada)", "GPS Normal", "nada"},
      {"tail(4)", "Competência", "etência"},
  };
  // Some results are longer than the page's 20 columns and are still expected whole, because a
  // placeholder without a width is not cut.
  for (const auto& c : cases) {
    EXPECT_EQ(Section("{a|" + c.formats + "}", {{"a", c.value}}).Marked(), c.expected) << c.formats;
  }
}

// A figure wider than its field prints in full and takes the extra room from the blanks after it.
// In "{a:>4} {b:>9}|" the fields and the blank make 4 + 1 + 9 = 14 columns; "1.200,00" takes 8,
// two blanks and "5,00" take 6, and the bar still stands in column 15. Widths count characters,
// not bytes: "Conceição" cut to 7 is "Conceiç".
TEST(SectionLayout, PadsAndCutsTextButNeverAFigure) {
  ExpectAll({
      {"{a:<6}|{a:>6}|{a:^6}|", {{"a", "João"}}, "João  |  João| João |"},
      {"{a:<7}|{a:^3}|", {{"a", "Conceição"}}, "Conceiç|Con|"},
      {"{a:>4} {b:>9}|", {{"a", "1.200,00"}, {"b", "5,00"}}, "1.200,00  5,00|"},
      {"{a:>4}{b:>5}{b:>9}|", {{"a", "1.200,00"}, {"b", "5,00"}}, "1.200,00 5,00 5,00|"},
      // A blank value gives back room as any other.
      {"{a:>4}{b:<3}|{b:<3}|{b:^2}|", {{"a", "1.200,00"}, {"b", ""}}, "1.200,00 | |  |"},
      {"{b:>4}{a:>4}", {{"a", "1.200,00"}, {"b", "5,00"}}, "5,00 1.200,00"},
      // Nor does one that fills its width, after a figure that took the blank before it.
      {"{a:>10}{b:>10}|", {{"a", "2.015.681,31"}, {"b", "798.459,24"}}, "2.015.681,31 798.459,24|"},
      {"{a:>3}{b:>3}|", {{"a", "123"}, {"b", "456"}}, "123 456|"},
      {"{a:<4}|{b|longdate:<4}", {{"a", "1.200,00"}, {"b", "1/5/2024"}}, "1.200,00|1 de maio de 2024"},
      {"{a:>5}|", {{"a", "      5,00  "}}, " 5,00|"},
      {"{a:<9}|", {{"a", "a\r\nb\tc\f\xE9"}}, "a b c \uFFFD  |"},
      {"{{{a}}}{a:<5}", {{"a", TDateTime()}}, "{}"},
      // A printer's switches to condensed print and back, and its commands, take no room and print nothing; what
      // lies between the switches is in the small face, even when the value is cut, and the face ends with the value's
      // line.
      {"{a:<6}|", {{"a", Condensed("«Alfa».")}}, "‹Alfa›. |"},
      {"{a:<6}|", {{"a", "\x1b(s16.67HAlfa\x1b(s10H."}}, "‹Alfa›. |"},
      {"{a:<6}|", {{"a", "\x1bMAlfa\x1bP"}}, "Alfa  |"},
      {"{.bold}{a:<3}{.plain}|{b}", {{"a", Condensed("Al«fama».")}, {"b", Condensed("«x")}}, "[Al‹f›]|‹x›"},
      {"{.right}{a}|", {{"a", Condensed("«Alfa»")}}, "               ‹Alfa›|"},
      {"{a}\n│{b}", {{"a", Condensed("«Alfa»")}, {"b", Condensed("«Beta»")}}, "‹Alfa›/│‹Beta›"},
      {"│ {.wrap}{a}{.right} │",
       {{"a", Condensed("«Alfa Beta Gama» Delta")}},
       "│ ‹Alfa Beta Gama›   │/│ Delta            │"},
      {"{a} {.wrap}{b}", {{"a", Condensed("«Ali»")}, {"b", "Alfa Beta Gama Delta"}}, "‹Ali› Alfa Beta Gama/    Delta"},
  });
}

// Stops and rules are columns counted from 1, and text that has passed a rule swallows it. With
// rules at 5 and 9, "João" ends at 4 and keeps both, "Ana Lu" ends at 6 and loses the first, and
// "Conceição Li" ends at 12 and loses both. Centring works within the cell: from column 11 up to
// the stop at 17 there are 6 columns, so "ab" gets two blanks on each side.
TEST(SectionLayout, CellsAndFills) {
  ExpectAll({
      {"ab{.right}é", {}, "ab                 é"},
      {"{a:<12}{.rule 5}{.rule 9}{.col 13}|", {{"a", "João"}}, "João│   │   |"},
      {"{a:<12}{.rule 5}{.rule 9}{.col 13}|", {{"a", "Ana Lu"}}, "Ana Lu  │   |"},
      {"{a:<12}{.rule 5}{.rule 9}{.col 13}|", {{"a", "Conceição Lima"}}, "Conceição Li|"},
      {"abcde{.center}Meio{.right}z", {}, "abcde   Meio       z"},
      {"┌{.fill ─}{.col 6}┬{.fill ─}x{.fill ═}┐", {}, "┌────┬──────x══════┐"},
      {"{.col 11}{.center}ab{.col 17}|", {}, "            ab  |"},
      {"{a:<9}{.col 6}|", {{"a", "ab"}}, "ab   |"},
      {"{a}{.col 4}b{.col 10}c", {{"a", "12345"}}, "12345 b  c"},
      {"{a}{.right}9,00", {{"a", "um nome muito longo"}}, "um nome muito longo 9,00"},
      // Fills that only text follows, up to a stop, a rule or the end of the line, inside bold and out.
      {"{a}{.right} │{.col 10}x{.fill .}y z", {{"a", "ab"}}, "ab      │x.......y z"},
      {"{a:<3}{.right}x{.rule 8}yz", {{"a", "ab"}}, "ab    x│yz"},
      {"{.bold}{a}{.right}│", {{"a", "ab"}}, "[ab                 │]"},
      {"a{.fill .}{.bold}b{.plain}c\nd{.bold}e  \nf", {}, "a.................[b]c/d[e]/f"},
      {"{.bold}a   {.plain}   b", {}, "[a   ]   b"},
      {"{a:<5}{.bold}   {.plain}|{b:<4}{.col 15}{c}", {{"a", ""}, {"b", ""}, {"c", ""}}, "     [   ]|"},
      {"", {}, "(no line)"},
      {"a\n\n", {}, "a/"},
  });
}

// The first name holds parentheses, a plus sign and a semicolon and must be taken whole, up to the
// width. A hidden label keeps its three columns blank in spite of or(x), and a plain label inside
// bold text neither ends the bold nor splits it in two.
TEST(SectionLayout, Labels) {
  ExpectAll({
      {"{@pyx(173)+pyx(352;0):>6}|", {{"pyx(173)+pyx(352;0)", "1,00"}}, "  1,00|"},
      {"{@hidden one|or(x):<3}|{@bold}|{@centred:<5}|", {{"bold", "b"}, {"centred", "c"}}, "   |[b]|  c  |"},
      {"{.bold}{@a}b", {{"a", "a"}}, "[ab]"},
  });
}

TEST(SectionLayout, Conditions) {
  // Values that count as false. The two lines have opposite conditions, so "y" alone also shows
  // that the line left out leaves no empty line behind.
  for (const Variant& no : VariantArray{Variant(), " ", 0, "0,00", false, "False", TDateTime()}) {
    EXPECT_EQ(Section("{.if a}x\n{.unless a}y", {{"a", no}}).Marked(), "y") << no.AsString();
  }
  // A condition closed by .end inside its line is no guard: the first line of the second case
  // prints empty, hence the leading "/". With tail(5), "Ana Lima" leaves "Lima" and is true, while
  // "Bia" fits whole, leaves nothing and is false.
  ExpectAll({
      {"{.if a}{.if b}x", {{"a", "sim"}}, "(no line)"},
      {"{.if a}x{.end}\n{.if a}x{.else}y\nz{.if a}x", {}, "/y/z"},
      {"{.if a}{.if b=1;2}x{.else}y{.end}z", {{"a", 1}, {"b", 2}}, "xz"},
      {"{.if a=1}x{.else}{.if a=2}y{.else}z{.end}{.end}.", {{"a", 2}}, "y."},
      {"{.if a has 2}x\n{.if a has 12}y", {{"a", "1; 12"}}, "y"},
      {"{.if @hidden}x\n{.if @a}y", {{"a", "a"}}, "y"},
      // The value tested may go through formats, whose arguments may hold "=".
      {"{.if a|tail(5)}x\n{.if b|tail(5)}y", {{"a", "Ana Lima"}, {"b", "Bia"}}, "x"},
      {"{.if a|map(1=Mensal)=Mensal}x\n{.unless b|or(z)}y", {{"a", 1}}, "x"},
  });
}

// A line of fixed text is laid out once and then repeated, in whatever place the section's other lines leave it. Its
// condition still decides whether it prints.
TEST(SectionLayout, RepeatsALineOfFixedTextAsItFirstPrinted) {
  const std::string text =
      "{pName}\n{.if pShow}│{.bold}Cód.{.plain}{.col 8}│{.center}{.bold}Total{.right}│\n├{.fill ─}┤";
  const std::vector<Values> prints = {
      {{"pName", "Ana"}, {"pShow", 1}},
      {{"pName", "Beatriz\nde Souza"}, {"pShow", 1}},
      {{"pName", "Caio"}, {"pShow", 0}},
      {{"pName", ""}, {"pShow", 1}},
  };
  // This one layout goes through all the prints and so reuses its stored lines, while the section
  // compared with it in the loop is new each time. The third print hides the middle line, so the
  // stored form must also last through a print that skips it.
  Section repeated(text, prints.front());
  for (const Values& values : prints) {
    repeated.RenderAgain(values);
    EXPECT_EQ(repeated.Marked(), Section(text, values).Marked()) << values.at("pName").AsString();
  }
  // The last name is blank, so its line is empty and the text starts with "/". The second bold is
  // not switched off and runs to the end of its line, bar included, but not into the next line.
  EXPECT_EQ(repeated.Marked(), "/│[Cód.]  │   [Total   │]/├──────────────────┤");
}

// A number after .wrap indents the first line only: "ação ação ação até" has 18 characters and
// fills what an indent of 2 leaves. Text before .wrap makes later lines hang below the paragraph's
// start, as the five blanks under "Obs: " show. A word longer than the line is split: 22 digits
// give 20 and 2.
TEST(SectionLayout, Paragraphs) {
  ExpectAll({
      {"{.wrap 2}ação ação ação até aqui e mais", {}, "  ação ação ação até/aqui e mais"},
      {"Obs: {.wrap}um {.bold}dois três quatro{.plain} cinco", {}, "Obs: um [dois três/     quatro] cinco"},
      {"{.wrap 1}{a}", {{"a", "um\r\n\r\ndois\r\n"}}, " um// dois"},
      {"{.wrap}a {a}", {{"a", "1234567890123456789012"}}, "a/12345678901234567890/12"},
      {"│ {.wrap}um dois três quatro{.right} │", {}, "│ um dois três     │/│ quatro           │"},
      {"{.wrap}{a}", {}, ""},
      // A currency sign, a number and its unit stay together, unless nothing else would fit on the line.
      {"{.wrap}o valor é de R$ 1.234,56", {}, "o valor é de/R$ 1.234,56"},
      {"{.wrap}a jornada é de 44 horas", {}, "a jornada é de/44 horas"},
      {"{.wrap}a jornada é de 44 (quarenta)", {}, "a jornada é de/44 (quarenta)"},
      {"{.wrap}a jornada é de 44 anões", {}, "a jornada é de 44/anões"},
      {"{.wrap}R$ 123456789012345678", {}, "R$/123456789012345678"},
      // So do a label and the figure that it names, but not a label and a word.
      {"{.wrap}Agência: 1201 Conta: 41002-2", {}, "Agência: 1201/Conta: 41002-2"},
      {"{.wrap}Agência: 1201 Nome: Centro", {}, "Agência: 1201 Nome:/Centro"},
      // A month or a day keeps the amount that follows it, not a word.
      {"{.wrap}meses 11/2026 1.620,00", {}, "meses/11/2026 1.620,00"},
      {"{.wrap}pago em 19/11/2026 150,00", {}, "pago em/19/11/2026 150,00"},
      {"{.wrap}meses 11/2026 e 12/2026", {}, "meses 11/2026 e/12/2026"},
  });
}

TEST(SectionLayout, WrappingLosesNoTextAndHeightAgrees) {
  // Chosen to mix letters of more than one byte, runs of blanks, both kinds of line break and
  // tabs.
  const std::string pieces[] = {"a", "çã", "palavra", " ", "   ", "\n", "\r\n", "\t"};
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(1);
  const auto any_text = [&] {
    std::string text;
    for (auto count = random() % 25; count > 0; --count) text += pieces[random() % std::size(pieces)];
    return text;
  };
  const auto letters = [](std::string text) {
    // The parameter is unsigned because the bytes of letters such as "ç" are negative in a signed
    // char and would be erased along with the blanks.
    std::erase_if(text, [](unsigned char c) { return c <= ' '; });
    return text;
  };
  for (int round = 0; round < 500; ++round) {
    const std::string plain = any_text();
    const std::string bold = any_text();
    // Bold starts and ends inside the paragraph, so its ranges must follow the text through breaks
    // that can fall anywhere, including in the middle of a bold word.
    Section section("  {.wrap 3}{a}{.bold}{b}{.plain}{a}", {{"a", plain}, {"b", bold}});
    const RenderedSection& out = section.rendered;
    ASSERT_EQ(letters(out.text), letters(plain + bold + plain));
    std::string shown_bold;
    // The ranges are offsets into the whole text, and a bold passage may be spread over several of
    // them, so they are joined before the comparison.
    for (const auto& range : out.bold) shown_bold += out.text.substr(range.begin, range.end - range.begin);
    ASSERT_EQ(letters(shown_bold), letters(bold));
    // Equal, not just enough: no line here is conditional, so the measured height has nothing
    // extra to reserve.
    ASSERT_EQ(section.layout.Height(section), out.LineCount());
    for (int i = 0; i < out.LineCount(); ++i) ASSERT_LE(Length(out.Line(i)), kColumns);
  }
}

// No value is given, so the conditional lines do not print but are still counted. In the last text
// the paragraph breaks after "quatro", at 19 characters, and needs two rows, which makes 3 with
// the line "a". The empty text has no line but reserves 1.
TEST(SectionLayout, HeightCountsConditionalLinesAndIsNeverZero) {
  for (const auto& [text, height] :
       std::map<std::string, int>{{"", 1}, {"a\n{.if a}b\n", 2}, {"a\n{.if a}{.wrap}um dois três quatro cinco", 3}}) {
    Section section(text, {});
    EXPECT_EQ(section.layout.Height(section), height) << text;
  }
}

TEST(SectionLayout, RecordsWhatItShowsAndPlacesImages) {
  const Section section(
      "{a:<2}{A|upper}{@a}{@hidden}{#page}{Idade()}{.if b}{c}{.end}\n"
      "{Step_1.Sal|amount|before(R$ ):>12}{step_2.Sal}{.right}{.image Logo 3x1}{.image None 2x1}",
      {{"a", "longo"}, {"Sal", 5}, {"Idade", 30}, {"Logo", true}});
  // The record holds values as they are, not as cut: "longo" prints only two characters. The
  // hidden label, the page number and `c`, whose condition is false, are absent, while the image
  // that is not there is recorded as blank.
  EXPECT_EQ(section.record.values,
            (SectionRecord::Entries{{"a", "longo"}, {"@a", "longo"}, {"Idade", "30"}, {"Logo", "4x2"}, {"None", ""}}));
  // "Sal" is recorded as "5,00", with its amount format but without the "R$ " put before it.
  EXPECT_EQ(section.record.row, (SectionRecord::Entries{{"Sal", "5,00"}, {"Step_2.Sal", "5"}}));
  ASSERT_EQ(section.rendered.images.size(), 1u);
  EXPECT_EQ(section.rendered.images[0].line, 1);
  // Lines and columns of images count from 0. The two images are 3 and 2 columns wide and end at
  // the right edge, so the first starts at 20 - 3 - 2 = 15: the missing one still takes up its
  // room.
  EXPECT_EQ(section.rendered.images[0].column, 15);
}

// The pair "\r\n" becomes a single "\n" here, whereas Render prints a line break in such a value
// as a blank.
TEST(SectionLayout, ACaptionKeepsTheLineBreaksOfItsValues) {
  Section section("Obs: {a}", {{"a", "um\r\ndois"}});
  EXPECT_EQ(section.layout.Expand(section), "Obs: um\ndois");
}

// A caption of one bare placeholder, such as "{C1}", takes a shorter way when nothing records it: the same text.
TEST(SectionLayout, ACaptionOfOnePlaceholderExpandsAsTheGridWritesIt) {
  // Some of these values are not clean, such as "a\tb", so the short way has to decline them and
  // leave them to the grid.
  const std::pair<Variant, std::string> cases[] = {
      {"Segunda-Feira", "Segunda-Feira"},
      {"São Paulo  ", "São Paulo"},
      {" ", ""},
      {"  7:00", "  7:00"},
      {"30/12/1899", ""},
      {"a\tb", "a b"},
      {"um\r\ndois", "um\ndois"},
      {"\x0f"
       "pequeno",
       "\x0f"
       "pequeno"},
      {Variant(), ""},
  };
  for (const auto& [value, expanded] : cases) {
    Section section("{a}", {{"a", value}});
    SectionRecord record;
    EXPECT_EQ(section.layout.Expand(section), expanded) << value.AsString();
    // A record forces the full way through the grid, so each value is checked on both paths
    // against the same text.
    EXPECT_EQ(section.layout.Expand(section, &record), expanded) << value.AsString();
  }
}

// A formatted value shown again keeps the text it had; any other value, even one equal to it, is formatted anew.
TEST(SectionLayout, AFormattedValueShownAgainShowsTheSameText) {
  constexpr char kText[] = "{a|amount} {a|map(1=um,*=outro)} {a|upper}";
  // The order matters, because only the value just before is remembered. The pair of 1.5 reuses a
  // result; 1, 1.0 and "1" look alike but differ in type, 0.0 and -0.0 differ only in a bit, and
  // the number 45000.0 is followed by the date with the same count of days.
  const Variant values[] = {1.5, 1.5,  2.25,    std::int64_t{1},   1.0, "1", Variant(), 1.5,
                            0.0, -0.0, 45000.0, TDateTime(45000.0)};
  const SectionLayout repeated(kText, kColumns);
  for (const Variant& value : values) {
    Section section(kText, {{"a", value}});  // a layout of its own, rendered once
    RenderedSection again;
    // No record is passed, as one would keep stored results out of use. The section can answer for
    // this other layout because both were parsed from the same text, so their sources have the
    // same indexes.
    repeated.Render(section, again);
    EXPECT_EQ(again.text, section.rendered.text) << value.AsString();
  }
}

// Printable ASCII is taken eight bytes at a time, and every other byte as before, wherever it falls in the text.
TEST(SectionLayout, TellsCleanTextAndCountsItsCharacters) {
  // The unwanted bytes and longer characters are placed around the eight-byte steps. In "abcdefgã"
  // the last letter takes bytes 8 and 9 and so lies across a step: 9 bytes, but 8 characters. Some
  // literals are split after an escape because a hex escape would take in letters such as "b" and
  // "c" that follow it.
  const struct {
    std::string_view text;
    bool clean;
    int length;
  } cases[] = {
      {"", true, 0},
      {"abcdefgh", true, 8},
      {"Rua das Palmeiras, 232 - Vila Nova", true, 34},
      {"Magalhães Pereira", true, 17},
      {"abcdefgã", true, 8},
      {"Conceição São João", true, 18},
      {"abcdefghijklmno\x7f", false, 0},
      {"abcdefghij\x01klmnop", false, 0},
      {"abcdefg\tijklmnop", false, 0},
      {"\x0f"
       "abcdefghijk",
       false, 0},
      {"abcdefgh\xffijklmnop", false, 0},
      {"~ ~ ~ ~ ~ ~ ~ ~ ~ ~", true, 19},
      {"ãããããããããã", true, 10},
      {"ab─cd─ef─gh─ij", true, 14},
      {"abcdefghijklmnoã\x01", false, 0},
      {"ab", true, 2},
      {"abc\x01", false, 0},
      {"abcdefghi\x01", false, 0},
      {"abcdefghijã", true, 11},
      // Shorter than a word, at each length: read in two halves or quarters, the fault in the first or the last byte.
      {"a", true, 1},
      {"\x7f", false, 0},
      {"~ ", true, 2},
      {"a\x1f", false, 0},
      {"\x01"
       "bc",
       false, 0},
      {"abcd\x7f", false, 0},
      {"\x1f"
       "bcdefg",
       false, 0},
      {"abc\x80"
       "efg",
       false, 0},
      {"ã", true, 1},
      {"açã", true, 3},
      {"abcdefghijklmnop", true, 16},
      {"abcdefghijklmno\x1f", false, 0},
      {"\x1f"
       "bcdefghijklmnop",
       false, 0},
      {"abcdefghijkã", true, 12},
  };
  for (const auto& [text, clean, length] : cases) {
    int counted = -1;
    EXPECT_EQ(GridWriter::IsClean(text, counted), clean) << text;
    // The length is compared only for clean text; the 0 given in the other cases is not an
    // expectation.
    if (clean) {
      EXPECT_EQ(counted, length) << text;
    }
  }
}

TEST(SectionLayout, SaysWhatIsWrongAndWhere) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\n{pValor|amont}", "line 2, {pValor|amont}: unknown format \"amont\""},
      {"{a {b}", "{a : the \"}\" is missing"},
      {"a}", "closes nothing"},
      {"a\tb", "tab"},
      {"{}", "is not a field"},
      {"{Step_0.a}", "from 1"},
      {"{#pages}", "expected #page"},
      {"{a:14}", "a width is written"},
      {"{a:>14|amount}", "is not a number"},
      {"{a|zeros}", "needs an argument"},
      {"{a|amount(3)}", "takes no argument"},
      {"{a|or(}", "unbalanced"},
      {"{Step_1.a|choice}", "after a parameter"},
      {"{.centre}", "unknown directive"},
      {"{.col 22}", "from 1 to 21"},
      {"{.if a}\n{.end}", "line 2, {.end}: no .if is open"},
      {"{.if a}{.else}{.else}", "no .if is open"},
      {"{.wrap}{.col 3}", "inside a wrapped paragraph"},
      {"{.center}{.wrap}", "cannot be centred"},
      {"{.wrap}{.right}{a}", "only plain text"},
      {"{.image Logo}", "an image is written"},
      {"{.image Logo 4x3}\na", "below the section's last line"},
  };
  for (const auto& [text, message] : cases) {
    try {
      SectionLayout(text, kColumns);
      // Reached only when the constructor accepts the text, which would otherwise pass unnoticed.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const Exception& error) {
      EXPECT_PRED_FORMAT2(testing::IsSubstring, message, error.what());
    }
  }
}

}  // namespace
}  // namespace standalone
