// A work schedule in words, for contracts, time cards and notice boards.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <vector>

// "seg" or "segunda-feira".
enum class TnNomeDia { kShort = 2, kLong = 4 };

// The name of day `day` (from 0) of a cycle that starts on a Monday: a weekday when the cycle is made of whole weeks,
// else "1º dia", "2º dia" and so on.
std::string NomeDiaDoCiclo(std::size_t day, std::size_t days_in_cycle, TnNomeDia names);

// It reads each schedule once, so keep one object for a whole print. A schedule without working hours, or an unknown
// one, gives "".
class TnHorarioResumido {
 public:
  // The working days, with equal days in a row joined: "segunda-feira a sexta-feira das 08:00 às 12:00 e das 13:00 às
  // 17:00; sábado das 08:00 às 12:00". With `list_intervals` a day reads "das 08:00 às 17:00, com intervalo das 12:00
  // às 13:00". A cycle of several weeks names each week, and one that is not made of weeks numbers its days.
  std::string Escalas(int schedule, TnNomeDia names, bool list_intervals);

  // The different hours of the working days, without naming the days: "das 07:00 às 19:00 ou das 08:00 às 12:00".
  std::string DiasUteis(int schedule, bool list_intervals);

  // Day `day` of a one-week cycle, from 0 for Monday to 6 for Sunday: its hours, "das 08:00 às 12:00", or on a day
  // without work the kind of its timetable: "Folga", "Feriado", "Compensado" or "Descanso semanal". A cycle of other
  // than one week gives "".
  std::string DiaDaSemana(int schedule, std::size_t day);

  // The days of weekly rest of a one-week cycle: "domingo", "sábado e domingo". "" for a cycle of other than one week.
  std::string DiasDeRepouso(int schedule, TnNomeDia names);

  // What follows "Semana " in the title of a cycle's week, counted from 1.
  std::string GetDiaSemana(int week) const;

 private:
  std::map<std::tuple<int, TnNomeDia, bool>, std::string> cycles_;
  std::map<std::tuple<int, bool>, std::string> working_hours_;
  std::map<int, std::vector<std::string>> weeks_;  // the days of a one-week cycle, as DiaDaSemana gives them

  const std::vector<std::string>& Semana(int schedule);
};
