// The education levels of GrauInstr, whose codes 1 to 13 run from "Analfabeto" to "Ph. D.".
#pragma once

#include <array>

inline constexpr std::array<const char*, 13> kEducationLevels{
    "Analfabeto",
    "Até o 5º ano incompleto do Ensino Fundamental",
    "5º ano completo do Ensino Fundamental",
    "Do 6º ao 9º ano do Ensino Fundamental incompleto",
    "Ensino fundamental completo",
    "Ensino médio incompleto",
    "Ensino médio completo",
    "Educação Superior incompleta",
    "Educação Superior completa",
    "Especialização",
    "Mestrado completo",
    "Doutorado completo",
    "Ph. D.",
};
