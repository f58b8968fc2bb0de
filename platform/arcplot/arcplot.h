// Charting stand-in, module org.orvik.arcplot: a pie chart (piechart.h) fed by model sources
// (modelsource.h). Each type lives in a file of its own beside this one.
#pragma once
