// A row of amounts, one for each column of a table.
#pragma once

#include <array>
#include <numeric>

template <std::size_t N>
void AddEach(std::array<double, N>& totals, const std::array<double, N>& amounts) {
  for (std::size_t i = 0; i < N; ++i) totals[i] += amounts[i];
}

template <std::size_t N>
double SumOf(const std::array<double, N>& amounts) {
  return std::accumulate(amounts.begin(), amounts.end(), 0.0);
}
