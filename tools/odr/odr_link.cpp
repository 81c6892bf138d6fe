// Links the whole game library; the build's flags make a one-definition breach fail this link.
int main() { return 0; }
