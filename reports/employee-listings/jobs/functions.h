// Functions: the duties that some companies record for an employee besides the job.
#pragma once

// False also when there is no active company, or it has no settings.
bool ActiveCompanyUsesFunctions();
