#include "tutor/Tutor.h"
int main(){}
