/*
 * Instance hands out whatever SetInstance stored last, so callers must test for null.
 */
#include "ProjectBuilder.h"

static ProjectBuilder* s_ProjectBuilder = nullptr;

ProjectBuilder* ProjectBuilder::Instance()
{
    return s_ProjectBuilder;
}

void ProjectBuilder::SetInstance(ProjectBuilder* builder)
{
    s_ProjectBuilder = builder;
}
