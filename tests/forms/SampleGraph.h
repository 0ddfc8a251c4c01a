#pragma once
// A graph as the programs draw it: two designs of two curves each, the
// horizontal lines at alpha and 1 - beta, the gray-zone lines, one legend entry
// per design. Shared by the tests and the sample window.

#include "PESGraph.h"

#include <cmath>

inline void fillSample(PESGraph& g)
{
    g.setMainTitle(QStringLiteral("Decision Performance Curves"));
    g.setSubTitle(QStringLiteral("Power Curves"));
    g.setXAxisLabel(QStringLiteral("True Concentration"));
    g.setYAxisLabel(QStringLiteral("Power"));
    g.setSubsets(4);
    g.setPoints(101);
    g.setManualMinX(10.0);
    g.setManualMaxX(20.0);
    g.setDataShadows(0);
    const QColor colours[] = {QColor(0, 128, 0), QColor(0, 128, 0), QColor(0, 0, 255), QColor(0, 0, 255)};
    const int types[] = {pe::ThickSolid, pe::ThickSolid, pe::Dash, pe::Dash};
    for (int s = 0; s < 4; ++s) {
        const double shift = (s / 2) * 1.5 + (s % 2 ? 1.0 : -1.0);
        for (int p = 0; p <= 100; ++p) {
            const double x = 10.0 + p * 0.1;
            g.setXData(s, p, float(x));
            g.setYData(s, p, float(1.0 / (1.0 + std::exp(-(x - 15.0 - shift) * 1.6))));
        }
        g.setSubsetColors(s, colours[s]);
        g.setSubsetLineTypes(s, types[s]);
        g.setSubsetLabels(s, s % 2 ? QString() : QStringLiteral("Power Curve %1").arg(s / 2 + 1));
        g.setSubsetsToShow(s, s);
        g.setVertLineAnnotation(s, 15.0 + shift + (s % 2 ? 1.8 : -1.8));
        g.setVertLineAnnotationColor(s, colours[s]);
    }
    g.setHorzLineAnnotation(0, 0.05);
    g.setHorzLineAnnotation(1, 0.8);
    g.setHorzLineAnnotationType(0, pe::Dash);
    g.setHorzLineAnnotationType(1, pe::Dash);
    g.GraphAction(pe::Reinitialize);
}
