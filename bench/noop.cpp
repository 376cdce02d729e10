// Started by the start-cost benchmark: exits at once.
int main()
{
    return 0;
}
