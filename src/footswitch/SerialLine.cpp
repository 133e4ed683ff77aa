#include "SerialLine.h"

SerialLine::~SerialLine() = default;

void SerialLine::setEdgeHandler(std::function<void()>)
{
}
