/*
 * Holds one replaceable sink pointer; a do-nothing base object stands in while it is null.
 */
#include "OutputSink.h"

static OutputSink* s_OutputSink = nullptr;

void OutputSink::AddMessage(const QString&, int) {}

void OutputSink::ClearMessages() {}

OutputSink* OutputSink::Instance()
{
    static OutputSink none;
    return s_OutputSink ? s_OutputSink : &none;
}

void OutputSink::SetInstance(OutputSink* sink)
{
    s_OutputSink = sink;
}
