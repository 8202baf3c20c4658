// The terms as shown.
#include "reports/term_rows.h"

#include "comparison/arm_schedule.h"

namespace {

using form = term_form;
using shown = term_shown;

// clang-format off
const term_row rows[] = {
    {"Amount borrowed", "amount", "Amount borrowed", form::money,
     [](const loan_terms& t) { return t.loan; }},
    {"Fixed rate", "fixed_rate_percent", nullptr, form::percent,
     [](const loan_terms& t) { return t.fix_i; }},
    {"ARM's starting rate", "arm_rate_percent", nullptr, form::percent,
     [](const loan_terms& t) { return t.arm_i_r; }},
    {"ARM's initial period", "initial_months", nullptr, form::months,
     [](const loan_terms& t) {
       // A count of months fits a double exactly, so the rows can share one signature;
       // terms_object() casts it back to int before writing it. It comes from the schedule worked
       // out from the terms, so the JSON has it even when the summary leaves the row out.
       return static_cast<double>(arm_schedule_of(t).initial_months);
     }, shown::custom_schedule},
    {"ARM adjusted every", "adjust_every", nullptr, form::months,
     [](const loan_terms& t) { return static_cast<double>(arm_schedule_of(t).interval); },
     shown::custom_schedule},
    {"ARM's largest first change", "first_step_percent", nullptr, form::points,
     [](const loan_terms& t) { return arm_schedule_of(t).first_jump; },
     shown::custom_schedule},
    {"ARM's largest later change", "step_percent", nullptr, form::points,
     [](const loan_terms& t) { return arm_schedule_of(t).jump; },
     shown::custom_schedule},
    {"ARM's largest yearly change", nullptr, nullptr, form::points,
     [](const loan_terms& t) { return t.jump; }, shown::yearly_schedule},
    {"ARM's cap", "cap_percent", nullptr, form::percent,
     [](const loan_terms& t) { return t.maximum; }},
    {"Term", "months", "Term", form::term,
     [](const loan_terms& t) { return static_cast<double>(t.length); }},
    {"Up-front costs, fixed loan", "fixed_costs", nullptr, form::money,
     [](const loan_terms& t) { return t.fix_costs; }, shown::with_costs},
    {"Up-front costs, ARM", "arm_costs", nullptr, form::money,
     [](const loan_terms& t) { return t.arm_costs; }, shown::with_costs},
};
// clang-format on

}  // namespace

// The view stays valid for the whole run, since the table has static storage. Row order is output
// order, so moving a row reorders the JSON's members; a row with a null json_key, such as the
// largest yearly change, is skipped there.
std::span<const term_row> term_rows() {
  // The span takes its length from the array, so a new row needs no count changed.
  return rows;
}
