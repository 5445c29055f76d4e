/*
 * Checks the masks through their public functions, mostly as tables or lists of value and expected
 * text. The cases sit where the rules part: null against blank, number against text, and digits
 * that are fewer or more than the slots. Expected texts use a decimal comma and points between
 * thousands.
 */
#include "host/payrollbaselib/masks.h"

#include <gtest/gtest.h>

#include "host/rtl/errors.h"

namespace {

TEST(Masks, ShowNumbersDatesAndMinutes) {
  // A null amount prints 0,00, but blank text prints nothing, and so does a null document number.
  // Surplus digits stay: 123456 over "0000" is printed whole. The time mask with FCH still gives
  // 14:30 for 870, because its picture has only two H.
  const struct {
    const char* mask;
    Variant value;
    const char* text;
  } cases[] = {
      {kAmountMask, 1234.5, "1.234,50"},
      {kAmountMask, -0.001, "0,00"},
      {kAmountMask, "-1.234,50", "-1.234,50"},
      {kAmountMask, {}, "0,00"},
      {kAmountMask, " ", ""},
      {"TR(6,2);AR;ED;FJD,SL,SM;MP(999.99Z,ZZ)", 1234567.675, "1.234.567,68"},
      {kPercentMask, -1234.5, "-1234,50"},
      {kUngroupedMask, 0.5, "0,50"},
      {kCpfMask, 1234567890, "012.345.678-90"},
      {kCpfMask, "012.345.678-90", "012.345.678-90"},
      {kCpfMask, "00001234567890", "012.345.678-90"},
      {kCpfMask, {}, ""},
      {"000.000.000-00", 191, "000.000.001-91"},
      {"0000", 123456, "123456"},
      {"TI(6);AR;ER;MP(99-99999)", 3550308, "35-50308"},
      {"TI(6);AR;ER;MP(99-99999)", 308, "308"},
      {"AL;EL;MP(99.99-9/99)", 4711302, "47.11-3/02"},
      {kMonthYearMask, EncodeDate(2023, 3, 31), "03/2023"},
      {kMonthYearMask, "31/03/2023", "03/2023"},
      {kMonthYearMask, "03/2023", "03/2023"},
      {kTimeOfDayMask, "480", "08:00"},
      {kTimeOfDayMask, "08:00", "08:00"},
      {"THM;AL;ER;FCH;MP(HH:NN)", 870, "14:30"},
      {kDurationMask, 440, "7:20"},
      {kDurationMask, 13199.6, "220:00"},
      {kCentesimalDurationMask, 440, "7:33"},
  };
  for (const auto& c : cases) EXPECT_EQ(nFormatStr(c.mask, c.value), c.text) << c.mask;
  // Text that is neither blank nor a number must raise an error rather than print as zero.
  EXPECT_THROW(nFormatStr(kAmountMask, "abc"), EConvertError);
}

TEST(Masks, Hours) {
  EXPECT_EQ(FormatTime(0, "0", "00"), "00:00");
  EXPECT_EQ(FormatTime(930, "", "000"), "015:30");
  // Six characters are more than the three that count as filling, so the hours are not padded.
  EXPECT_EQ(FormatTime(930, "0", "000000"), "15:30");
  EXPECT_EQ(FormatTime(90, "00", "0"), "1:30");
  // 90 minutes are 150 hundredths of an hour, hence 1:50.
  EXPECT_EQ(FormatTime(90, "1", "0"), "1:50");
  EXPECT_EQ(FormatTime(-30, "0", "00"), "-00:30");
  EXPECT_THROW(FormatTime(1e300, "0", "0"), EConvertError);
  EXPECT_EQ(ConverteMinutoEmHoraStr(6010, "%hh:%mm", true), "100:17");
  // The hours are cut, not rounded: 450 minutes are 7:30 and print 07.
  EXPECT_EQ(ConverteMinutoEmHoraStr(450, "%hh"), "07");
  EXPECT_EQ(ConverteMinutoEmHoraStrDef("x", "%h:%mm", false, "00:00"), "00:00");
}

TEST(Masks, RegistrationsPhonesAndClassifications) {
  EXPECT_EQ(FormatarInscrFederal(TnTipoInscricao::Cnpj, "1234567000195"), "01.234.567/0001-95");
  EXPECT_EQ(FormatarInscrFederal(TnTipoInscricao::Cei, "0"), "00.000.00000/00");
  EXPECT_EQ(FormatarInscrFederal(TnTipoInscricao::Cpf, ""), "");
  // Stored digits, one for each slot, as most documents are; the same with more or fewer, or with other characters.
  EXPECT_EQ(FormatarInscrFederal(TnTipoInscricao::Cpf, "07875639603"), "078.756.396-03");
  // Twelve digits over eleven slots: the one surplus zero is dropped, and the zero that belongs to
  // the number stays.
  EXPECT_EQ(FormatarInscrFederal(TnTipoInscricao::Cpf, "007875639603"), "078.756.396-03");
  EXPECT_EQ(FormatarInscrFederal(TnTipoInscricao::Cnpj, "91472583000109"), "91.472.583/0001-09");
  EXPECT_EQ(FormatarInscrFederal(TnTipoInscricao::Cnpj, "91.472.583/0001-09"), "91.472.583/0001-09");
  EXPECT_EQ(nMaskDoFormatText("999.99999.99-9", "12074993660"), "120.74993.66-0");
  EXPECT_EQ(nMaskDoFormatText("99999-999", "813500100"), "813500-100");
  // Text that fits the slots exactly keeps its zeros.
  EXPECT_EQ(nFormatStr("ZZ9", "007"), "007");
  // A number has no zeros to keep, so its ten digits are filled to eleven.
  EXPECT_EQ(nMaskDoFormatText("999.99999.99.9", 1234567890.0), "012.34567.89.0");
  EXPECT_EQ(FormatarDddFone("48", "999994444"), "(48) 99999-4444");
  // An area code stored as 0 counts as unknown, so the parentheses go too.
  EXPECT_EQ(FormatarDddFone("0", "3333-4444"), "3333-4444");
  EXPECT_EQ(FormatarDddFone("48", "0"), "");
  EXPECT_EQ(PontoIdenta("01.02.03", 2), "01.02");
  EXPECT_EQ(PontoIdenta("01", 2), "01");
}

}  // namespace
