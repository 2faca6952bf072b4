// Building and linking is the test: each other file uses one header alone, and nothing here calls them.

int main()
{
    return 0;
}
