/*
 * Forwards the exported probe functions to this library's copy of the platform layer.
 */
#include "ProbeModule.h"

#include "Conversions.h"
#include "Messages.h"

void probeShowErrorBox(const char* text)
{
    platform::ShowErrorBox(QString::fromUtf8(text));
}

double probeStrToFloat(const char* text)
{
    return platform::StrToFloat(QString::fromUtf8(text));
}
