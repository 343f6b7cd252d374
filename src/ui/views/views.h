#pragma once
// The views of the program's windows, one registration per subsystem; the
// one list that calls them all. Safe to call more than once.
namespace ui {

void registerViews();

void registerShellViews();
void registerSalaryOptionViews();
void registerTimecardsViews();
void registerOvertimeViews();
void registerOvertimeDailyViews();
void registerIntervalsViews();
void registerPremiumsViews();
void registerRubricsViews();
void registerTaxesViews();
void registerReportViews();
void registerUpdateViews();
void registerEditorViews();

}  // namespace ui
