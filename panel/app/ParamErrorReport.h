#pragma once
// The report of the parameter-error flag file that the panel's scripts leave
// in the parameter folder ({param}/ParamError): bits 1 and 2 recommend a new
// download, bit 3 offers to format the database (which runs the panel's
// scripts). The file is only read here.
class QWidget;

class ParamErrorReport
{
public:
    // The flag value of the file's text; 0 when it is missing or no number.
    static unsigned int ReadFlags();
    // Shows the report for the file's flags, modal over parent.
    static void Run(QWidget* parent);
};
