#include "reports/registration-forms/rptRegistrationFormLandscape/grid.h"

#include <algorithm>
#include <vector>

namespace {

constexpr char kDateFormat[] = "dd/mm/yyyy";
constexpr char kMonthFormat[] = "mm/yyyy";
constexpr char kAmountFormat[] = "#,###0.00";

std::string TipoSalario(int type) {
  constexpr const char* kTypes[] = {"Mensal", "Comissão", "Aula", "Diário", "Hora", "Tarefa"};
  return type >= 1 && type <= static_cast<int>(std::size(kTypes)) ? kTypes[type - 1] : "";
}

// One merged change of job or salary.
struct Change {
  TDateTime date;
  std::string job;
  std::string cbo;
  double salary = 0;
  int salary_type = 0;
  std::string reason;
};

}  // namespace

void RegistrationGrid::Clear() {
  for (int cell = 0; cell <= kLastCell; ++cell) {
    if (cleared_ && !written_.contains(cell)) continue;
    const std::string name = "R" + IntToStr(cell);
    if (report_.ParamUnCheck(name)) report_.RepParam(name, "");
  }
  cleared_ = true;
  written_.clear();
}

void RegistrationGrid::PreencherCelula(const std::string& text) {
  written_.insert(reg_);
  report_.RepParam("R" + IntToStr(reg_++), text);
}

void RegistrationGrid::Start(List list) {
  reg_ = list.first_cell;
  linhas_ = list.rows;
}

void RegistrationGrid::LimitarLinhas(TDataSet& rows) const {
  rows.First();
  if (rows.RecordCount() > linhas_) rows.SetRecNo(rows.RecordCount() - linhas_ + 1);
}

void RegistrationGrid::Fill(TnModeloRelat model, const ContractSelection& selection, int company, int contract) {
  const bool mte = model == TnModeloRelat::kMTEHist;
  ContractRange(vacations_, "ReciboFerias08", selection, company, contract);
  ContractRange(contributions_, "ContribSind", selection, company, contract, {}, "Compet");
  ContractRange(jobs_, "FuncCargo11", selection, company, contract);
  ContractRange(salaries_, "FuncSalario10", selection, company, contract);
  Start(mte ? List{0, 12} : List{0, 10});
  FillVacations();
  Start(mte ? List{72, 13} : List{60, 11});
  FillContributions();
  if (mte) {
    ContractRange(leaves_, "Afastamento27", selection, company, contract, {}, "DataAfast");
    Start({111, 8});
    FillLeaves();
  }
  Start(mte ? List{151, 13} : List{151, 16});
  FillJobsAndSalaries(model);
}

void RegistrationGrid::FillVacations() {
  LimitarLinhas(vacations_);
  for (TDataSet& row = vacations_; !row.Eof(); row.Next()) {
    const double days = row["DiasFerias"].AsFloat();
    TDateTime start = row["DataInicialFerias"].AsDateTime();
    TDateTime end = row["DataFinalFerias"].AsDateTime();
    if (row["DiasAbono"].AsFloat() > 0) {
      // Days sold at the start of the span put the rest after them.
      if (row["DataInicialFerias"].AsDateTime() == row["DataAbono"].AsDateTime()) {
        start = row["DataFimAbono"].AsDateTime() + 1;
        end = start + days - 1;
      } else {
        end = row["DataInicialFerias"].AsDateTime() + days - 1;
      }
    }
    PreencherCelula(row["DataInicial"].Text());
    PreencherCelula(row["DataFinal"].Text());
    PreencherCelula(row["DataAbono"].Text());
    PreencherCelula(row["DataFimAbono"].Text());
    PreencherCelula(days > 0 ? DateToStr(start) : "");
    PreencherCelula(days > 0 ? DateToStr(end) : "");
  }
}

void RegistrationGrid::FillContributions() {
  LimitarLinhas(contributions_);
  for (TDataSet& row = contributions_; !row.Eof(); row.Next()) {
    PreencherCelula(FormatDateTime(kMonthFormat, row["Compet"].AsDateTime()));
    PreencherCelula(row["NomeSind"].AsString());
    PreencherCelula(FormatFloat(kAmountFormat, row["ValorContrib"].AsFloat()));
  }
}

void RegistrationGrid::FillLeaves() {
  LimitarLinhas(leaves_);
  for (TDataSet& row = leaves_; !row.Eof(); row.Next()) {
    const bool ended = !row["DataTermino"].IsNull();
    PreencherCelula(row["DescrSit"].AsString());
    PreencherCelula(FormatDateTime(kDateFormat, row["DataAfast"].AsDateTime()));
    // A leave that goes on has no end and no count of days yet.
    PreencherCelula(ended ? FormatDateTime(kDateFormat, row["DataTermino"].AsDateTime()) : "");
    PreencherCelula(
        ended ? IntToStr(static_cast<int>(row["DataTermino"].AsDateTime() - row["DataAfast"].AsDateTime()) + 1) : "");
    PreencherCelula(row["Observ"].AsString());
  }
}

// Both lists come the latest first. Each step takes the later of the two current rows; a list at its end still lends
// its last row's job or salary, but no longer its date or its reason.
void RegistrationGrid::FillJobsAndSalaries(TnModeloRelat model) {
  std::vector<Change> changes;
  jobs_.First();
  salaries_.First();
  const bool has_jobs = !jobs_.IsEmpty();
  const bool has_salaries = !salaries_.IsEmpty();
  bool jobs_ended = !has_jobs;
  bool salaries_ended = !has_salaries;
  while ((!jobs_ended || !salaries_ended) && std::cmp_less(changes.size(), linhas_)) {
    const TDateTime job_date = jobs_["DataInicial"].AsDateTime();
    const TDateTime salary_date = salaries_["DataInicial"].AsDateTime();
    Change change{.job = jobs_["DescrCargo"].AsString(),
                  .cbo = jobs_["Cbo"].AsString(),
                  .salary = salaries_["ValorSal"].AsFloat(),
                  .salary_type = salaries_["TipoSalario"].AsInteger()};
    bool advance_jobs = false;
    bool advance_salaries = false;
    if (jobs_ended) {
      change.date = salary_date;
      change.reason = salaries_["DescrMotivo"].AsString();
      advance_salaries = true;
    } else if (salaries_ended) {
      change.date = job_date;
      change.reason = jobs_["DescrMotivo"].AsString();
      advance_jobs = true;
    } else if (job_date <= salary_date) {
      change.date = salary_date;
      if (salary_date <= job_date) {
        change.reason = jobs_["DescrMotivo"].AsString() + "/" + salaries_["DescrMotivo"].AsString();
        advance_jobs = advance_salaries = true;
      } else {
        change.reason = salaries_["DescrMotivo"].AsString();
        advance_salaries = true;
      }
    } else {
      change.date = job_date;
      change.reason = jobs_["DescrMotivo"].AsString();
      advance_jobs = true;
    }
    changes.push_back(change);
    if (advance_jobs) jobs_ended = jobs_.IsLastRow() || (jobs_.Next(), false);
    if (advance_salaries) salaries_ended = salaries_.IsLastRow() || (salaries_.Next(), false);
  }
  std::ranges::stable_sort(changes, {}, &Change::date);
  for (const Change& change : changes) {
    PreencherCelula(FormatDateTime(kDateFormat, change.date));
    PreencherCelula(change.job);
    if (model == TnModeloRelat::kMTEHist) {
      PreencherCelula(change.cbo);
      PreencherCelula(FormatFloat(kAmountFormat, change.salary));
      PreencherCelula(TipoSalario(change.salary_type));
    } else {
      PreencherCelula(FormatFloat(kAmountFormat, change.salary));
      PreencherCelula("");
      PreencherCelula(change.reason);
    }
  }
}
