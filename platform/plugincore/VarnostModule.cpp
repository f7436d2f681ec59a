/*
 * Hands the parent to QWidget and answers one fixed sign for every home frame.
 */
#include "platform/plugincore/VarnostModule.h"

VarnostModule::VarnostModule(QWidget *parent)
    : QWidget(parent)
{}

VarnostModule::~VarnostModule() = default;

std::string VarnostModule::sign()
{
    return "varnostModule";
}
