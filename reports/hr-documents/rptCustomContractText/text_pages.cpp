/*
 * Turns one stored rich text into pages that a memo can show one at a time, by cutting at a fixed
 * marker and giving the later pieces a header.
 */
#include "reports/hr-documents/rptCustomContractText/text_pages.h"

#include "host/rtl/text.h"

namespace {

// A raw string, so the backslashes are those of the RTF itself. The marker is looked for as a
// whole: a break written with other font or colour codes does not match it.
constexpr char kPageBreakMarker[] = R"(\wpparflg64\plain\f1\fs20\cf15\{Quebra Pagina\}\par)";

// Only the first page has the document's own header, so the others get this one: fonts, colours, A4 paper and styles.
constexpr char kProlog[] = R"({\rtf1\ansi\deff0\uc1\ansicpg1252\deftab709
{\fonttbl{\f0\fnil\fcharset1 Liberation Serif;}{\f1\fnil\fcharset1 Verdana;}{\f2\fnil\fcharset2 Wingdings;}
{\f3\fnil\fcharset2 Symbol;}{\f4\fnil\fcharset1 Liberation Sans;}}
{\colortbl\red0\green0\blue0;\red255\green0\blue0;\red0\green128\blue0;\red0\green0\blue255;
\red255\green255\blue0;\red255\green0\blue255;\red128\green0\blue128;\red128\green0\blue0;
\red0\green255\blue0;\red0\green255\blue255;\red0\green128\blue128;\red0\green0\blue128;
\red255\green255\blue255;\red192\green192\blue192;\red128\green128\blue128;\red0\green0\blue0;}
\paperw11906\paperh16838\margl1134\margr1134\margt1134\margb1134\headery720\footery720
{\stylesheet{\s0\f0\fs24 Normal;}{\s1\f4\fs36\b T\'edtulo 1;}{\s2\f4\fs32\b T\'edtulo 2;}{\s3\f4\fs28\b T\'edtulo 3;}
{\s4\f4\fs28 T\'edtulo;}{\s5\f0\fs24 Corpo do texto;}{\s6\f0\fs24 Lista;}{\s7\f0\fs24\i Legenda;}
{\s8\f0\fs24 \'cdndice;}{\s9\f0\fs24\li567\ri567 Cita\'e7\'f5es;}{\s10\f4\fs56\b\qc T\'edtulo do documento;}
{\s11\f4\fs36\qc Subt\'edtulo;}})";

}  // namespace

std::vector<std::string> SplitIntoPages(std::string_view text) {
  std::vector<std::string> pages;
  for (const std::string& part : StrToStrArray(text, kPageBreakMarker)) {
    // The list is empty for the first part only, so a text of two parts gives the first as stored
    // and the second behind kProlog. A marker still left in a part is removed.
    pages.push_back((pages.empty() ? "" : kProlog) + ReplaceText(part, kPageBreakMarker, ""));
  }
  return pages;
}
