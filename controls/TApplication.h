#pragma once

#include <QApplication>

#include <memory>
#include <vector>

// The application object: brings the platform up, owns the forms it creates and runs the
// event loop. The first form created is the main window; closing it ends the run.
// Where no display can be opened, it says so in one line and exits with status 1.
class TApplication
{
public:
    TApplication(int &argc, char **argv);
    ~TApplication();

    template<typename Form>
    void CreateForm(Form *&reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        forms.push_back(std::move(form));
    }

    int Run();

private:
    std::unique_ptr<QApplication> application;
    std::vector<std::unique_ptr<QWidget>> forms; // declared last: destroyed before the application
};
