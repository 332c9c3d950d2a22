// A program that does nothing: the version fixtures are only read, never run.
int main()
{
    return 0;
}
